/*
 * Each call turns the caller's key into the stored one through Key and hands it to the engine's
 * preferences, keeping no copy here. Reads and writes of one setting therefore meet only while
 * GetUserKey returns the same prefix for both.
 */
#include "framework/prefs/PlayerPrefsHelper.h"

#include "engine/PlayerPrefs.h"

void PlayerPrefsHelper::SetString(std::string_view key, std::string_view value) {
    Engine::PlayerPrefs::SetString(Key(key), value);
}

std::string PlayerPrefsHelper::GetString(std::string_view key, std::string_view defaultValue) {
    return Engine::PlayerPrefs::GetString(Key(key), defaultValue);
}

void PlayerPrefsHelper::SetBool(std::string_view key, bool value) {
    // Bools share the integer store, so GetInt on the same key reads back 1 or 0.
    Engine::PlayerPrefs::SetInt(Key(key), value ? 1 : 0);
}

bool PlayerPrefsHelper::GetBool(std::string_view key) {
    // Any nonzero integer counts as true, so 2 written by SetInt reads as true.
    return Engine::PlayerPrefs::GetInt(Key(key), 0) != 0;
}

void PlayerPrefsHelper::SetInt(std::string_view key, int value) {
    Engine::PlayerPrefs::SetInt(Key(key), value);
}

int PlayerPrefsHelper::GetInt(std::string_view key, int defaultValue) {
    return Engine::PlayerPrefs::GetInt(Key(key), defaultValue);
}

void PlayerPrefsHelper::SetFloat(std::string_view key, float value) {
    Engine::PlayerPrefs::SetFloat(Key(key), value);
}

float PlayerPrefsHelper::GetFloat(std::string_view key, float defaultValue) {
    return Engine::PlayerPrefs::GetFloat(Key(key), defaultValue);
}

void PlayerPrefsHelper::DeleteKey(std::string_view key) {
    Engine::PlayerPrefs::DeleteKey(Key(key));
}
