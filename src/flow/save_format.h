#pragma once

#include "flow/saved_arrays.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

// A saved game is one keyed object: the scalar keys of saved_fields.h, and five arrays of short positional elements.
// JSON lacks three reals: not-a-number is stored as null, the infinities as "Infinity" and "-Infinity".

/// The saved fields as they stand now, with these arrays.
nlohmann::json writeSaveData(const SavedArrays& arrays);

/// Why the game could not run on this; empty if it can. Changes nothing.
std::string findDamage(const nlohmann::json& saveData);

// These take only what findDamage has passed.
void applySavedFields(const nlohmann::json& saveData);
SavedArrays readSavedArrays(const nlohmann::json& saveData);
double readSavedReal(const nlohmann::json& saveData, const char* key);
