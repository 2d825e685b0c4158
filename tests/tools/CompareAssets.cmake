# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(COMMAND "${GENERATOR}" "${WORK}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "make_assets failed: ${status}")
endif()
foreach(name cover.png marker.png window.ico)
    file(SHA256 "${SOURCE}/${name}" committed)
    file(SHA256 "${WORK}/${name}" regenerated)
    if(NOT committed STREQUAL regenerated)
        message(FATAL_ERROR "${name} differs from what tools/make_assets.cpp draws")
    endif()
endforeach()
