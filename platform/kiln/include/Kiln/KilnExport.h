/*
 * Marks Kiln's public symbols: on Windows dllexport while building, dllimport otherwise.
 */
#pragma once

#if defined(_WIN32)
#if defined(KILN_BUILDING)
#define KILN_EXPORT __declspec(dllexport)
#else
#define KILN_EXPORT __declspec(dllimport)
#endif
#else
#define KILN_EXPORT __attribute__((visibility("default")))
#endif
