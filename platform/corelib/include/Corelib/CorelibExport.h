/*
 * Exports Corelib's symbols while CORELIB_BUILDING is set and imports them otherwise; elsewhere it
 * gives default visibility.
 */
#pragma once

#if defined(_WIN32)
#if defined(CORELIB_BUILDING)
#define CORELIB_EXPORT __declspec(dllexport)
#else
#define CORELIB_EXPORT __declspec(dllimport)
#endif
#else
#define CORELIB_EXPORT __attribute__((visibility("default")))
#endif
