/*
 * Marks exported symbols: dllexport while building on Windows, dllimport for users, default
 * visibility elsewhere.
 */
#pragma once

#if defined(_WIN32)
#if defined(STOREMIGRATE_BUILDING)
#define STOREMIGRATE_EXPORT __declspec(dllexport)
#else
#define STOREMIGRATE_EXPORT __declspec(dllimport)
#endif
#else
#define STOREMIGRATE_EXPORT __attribute__((visibility("default")))
#endif
