#pragma once
// The developer console: a window loaded from the resources template
// "DevWindow" (three buttons, the command field and the output text), one at a
// time, gone when the scene changes. A locked device ("nuvak_login" not 1)
// first takes the tools password, masked in the field; once it matches, the
// device stays unlocked in later runs and the console runs the commands
// "reset", "data" and "level <levelNo>", and "help". The typed password is
// never echoed, logged or kept.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singletons/yondra_singleton.hpp"
#include "platform/core/ref.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/text.hpp"
#include "shell/constants/resources_path.hpp"

namespace TheGame::Scripts::DevWindow {

class DevWindow final : public NuvakLib::Core::YondraSingleton<DevWindow> {
 public:
  static NuvakLib::Core::YondraSingletonAttribute SingletonAttribute() {
    return {Type::LoadedFromResources, true, std::string(ResourcesPath::DevWindow)};
  }

  static constexpr const char* LoggedInKey = "nuvak_login";

  struct Command {
    std::string name;
    std::function<void(std::span<const std::string> tokens)> execute;
    /// The help line.
    std::string usage;
  };

  DevWindow() = default;
  /// A clone takes the authored links only: its commands and state come at its waking.
  DevWindow(const DevWindow& other)
      : YondraSingleton(other),
        sendButton(other.sendButton),
        clearButton(other.clearButton),
        closeButton(other.closeButton),
        commandField(other.commandField),
        outputText(other.outputText) {}

  plat::Ref<plat::Button> sendButton;
  plat::Ref<plat::Button> clearButton;
  plat::Ref<plat::Button> closeButton;
  plat::Ref<plat::InputField> commandField;
  plat::Ref<plat::Text> outputText;
  bool login = false;
  std::vector<Command> commands;
  /// The expected digest of the password (the build's; empty: never unlocks).
  std::string password;

  /// True while a console window is enabled.
  static inline bool DevWindowActive = false;

  /// The device preference "nuvak_login" is 1.
  static bool LoggedIn();
  /// Stores the preference without saving.
  static void SetLoggedIn(bool loggedIn);

  /// Runs the typed line (split on each space) and clears the field: a
  /// command once unlocked (lower-cased), else the password check.
  void OnSendButtonClicked();
  void OnClearButtonClicked();
  /// "help", or the first command of the first token's name; help when none matches.
  void ExecuteCommand(std::span<const std::string> tokens);
  void Help();
  /// Appends the text and a line feed to the output.
  void SendOutput(std::string_view output);
  /// The MD5 digest of the input's ASCII bytes as 32 upper-case hex digits.
  static std::string CalculateMD5Hash(std::string_view input);
  std::vector<Command> LoadCommands();

  template <class V>
  void fields(V& v) {
    v("sendButton", sendButton);
    v("clearButton", clearButton);
    v("closeButton", closeButton);
    v("commandField", commandField);
    v("outputText", outputText);
  }

  static void ResetForTests() { DevWindowActive = false; }

 protected:
  void OnAwake() override;
  void onEnable() override { DevWindowActive = true; }
  void onDisable() override { DevWindowActive = false; }

 private:
  /// The field hides what is typed while the window is locked.
  void MaskField();
};

}  // namespace TheGame::Scripts::DevWindow
