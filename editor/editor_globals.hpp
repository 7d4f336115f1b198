#pragma once
// Globals of the level-data editor.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/engine.hpp"

struct EditorGlobals {
  // The landscape reference area and the widest and tallest camera of the editor room; written
  // only by the room's view fitting.
  float ref_width = 0, ref_height = 0;
  float max_width = 0, max_height = 0;
  // The banner's size in game units as the room's fitting last worked it out (no widget reads
  // them).
  float banner_width = 0, banner_height = 0;
  // The editor's own package pictures by name, loaded on first use and kept for the run.
  std::map<std::string, engine::SpriteId> editorSprites;
  // The engine's plain font by pixel size, for the editor's labels (opened on first use).
  std::map<int, engine::FontId> editorFonts;
};
