// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers
// The desktop tests' main. A run in which no case passed and some were skipped
// (the desktop they need is not installed here) exits 77, which ctest reports
// as skipped rather than passed; any failure still fails the run.

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    const auto& run = *::testing::UnitTest::GetInstance();
    if (status == 0 && run.successful_test_count() == 0 && run.skipped_test_count() > 0)
        return 77;
    return status;
}
