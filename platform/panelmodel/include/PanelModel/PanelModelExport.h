/*
 * Marks PanelModel's public symbols: on Windows dllexport while building, dllimport otherwise.
 */
#pragma once

#if defined(_WIN32)
#if defined(PANELMODEL_BUILDING)
#define PANELMODEL_EXPORT __declspec(dllexport)
#else
#define PANELMODEL_EXPORT __declspec(dllimport)
#endif
#else
#define PANELMODEL_EXPORT __attribute__((visibility("default")))
#endif
