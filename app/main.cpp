// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quorvel developers

#include "app/Application.h"

int main(int argc, char** argv)
{
    return quorvel::runApplication(argc, argv);
}
