/*
 * Defines VORLANGUITOOLKIT_EXPORT: on Windows, dllexport when VORLANGUITOOLKIT_BUILDING is set and
 * dllimport otherwise; default visibility elsewhere.
 */
#pragma once

#if defined(_WIN32)
#if defined(VORLANGUITOOLKIT_BUILDING)
#define VORLANGUITOOLKIT_EXPORT __declspec(dllexport)
#else
#define VORLANGUITOOLKIT_EXPORT __declspec(dllimport)
#endif
#else
#define VORLANGUITOOLKIT_EXPORT __attribute__((visibility("default")))
#endif
