// Typed access to the engine's player preferences under a per-user key prefix (empty: every
// key is stored as given). A bool is stored as the whole number 1 or 0. Nothing here writes the
// file; the engine saves the preferences when the application quits.
//
//   PlayerPrefsHelper::SetBool("TutorialSkipped", true);   // the int 1 under "TutorialSkipped"
#pragma once
#include <string>
#include <string_view>

class PlayerPrefsHelper {
public:
    /// The prefix of every key.
    static std::string GetUserKey() { return ""; }

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetBool(std::string_view key, bool value);
    /// False when the key is missing.
    static bool GetBool(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void DeleteKey(std::string_view key);

private:
    static std::string Key(std::string_view key) { return GetUserKey() + std::string(key); }
};
