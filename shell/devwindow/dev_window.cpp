/*
 * Runs the console. Waking reads the stored unlock state, connects the buttons and builds the
 * command table; from then on each sent line goes to the password check or to the command lookup,
 * depending on `login`. A matching password changes `login` for this window and the stored
 * preference for later ones. Replies are appended to the output text.
 */
#include "shell/devwindow/dev_window.hpp"

#include <cctype>
#include <optional>

#include "platform/core/destroy.hpp"
#include "platform/io/prefs.hpp"
#include "platform/text/md5.hpp"
#include "platform/text/parse_int.hpp"
#include "shell/levels/custom_scene_manager.hpp"
#include "shell/player/player_data.hpp"
#include "shell/tools/login_password.hpp"

namespace TheGame::Scripts::DevWindow {

namespace {

// Split on each single space: consecutive spaces give empty tokens.
std::vector<std::string> tokensOf(std::string_view line) {
  // Holds at least one token on return, even for an empty line, which `tokens.front()` in
  // `OnSendButtonClicked` relies on. "level 3" gives "level" and "3"; with two spaces an empty
  // token sits between them.
  std::vector<std::string> tokens;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(' ', start);
    tokens.emplace_back(
        line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return tokens;
    start = end + 1;
  }
}

// The cast to unsigned char is needed because `std::tolower` is undefined for negative values
// other than EOF, and char may be signed.
void lowerCase(std::string& token) {
  for (char& c : token) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

}  // namespace

bool DevWindow::LoggedIn() { return plat::Prefs::getInt(LoggedInKey, 0) == 1; }

void DevWindow::SetLoggedIn(bool loggedIn) { plat::Prefs::setInt(LoggedInKey, loggedIn ? 1 : 0); }

void DevWindow::OnAwake() {
  // Must be set before `MaskField` and the greeting below, as both choose by it.
  login = LoggedIn();
  password = std::string(LoginPassword::Digest());
  // Each link is tested first, so a window without one of the buttons still wakes.
  if (sendButton) sendButton->onClick().addListener([this] { OnSendButtonClicked(); });
  if (clearButton) clearButton->onClick().addListener([this] { OnClearButtonClicked(); });
  if (closeButton) closeButton->onClick().addListener([this] { plat::destroy(gameObject()); });
  commands = LoadCommands();
  MaskField();
  SendOutput(login ? "Logged In" : "Enter password");
}

void DevWindow::OnSendButtonClicked() {
  if (!commandField) return;
  std::string line = commandField->text();
  // Cleared before the branch, so a typed password leaves the field whether or not it matches.
  commandField->setText("");
  std::vector<std::string> tokens = tokensOf(line);
  if (login) {
    // Only commands are lower-cased; the password has to be hashed exactly as typed.
    for (std::string& token : tokens) lowerCase(token);
    ExecuteCommand(tokens);
    return;
  }
  // Only the text before the first space is hashed.
  std::string digest = CalculateMD5Hash(tokens.front());
  login = LoginPassword::DigestMatches(digest, password);
  // The wipes come before the result is acted on, so both outcomes pass through them. The tokens
  // are copies of parts of `line`, so each needs its own wipe.
  LoginPassword::Wipe(digest);
  LoginPassword::Wipe(line);
  for (std::string& token : tokens) LoginPassword::Wipe(token);
  OnClearButtonClicked();
  if (!login) {
    SendOutput("Wrong Password");
    return;
  }
  SendOutput("Welcome");
  SetLoggedIn(true);
  // Saved at once, as `SetLoggedIn` leaves that to its caller.
  plat::Prefs::save();
  MaskField();
}

void DevWindow::OnClearButtonClicked() {
  if (outputText) outputText->setText("");
}

void DevWindow::ExecuteCommand(std::span<const std::string> tokens) {
  // The empty test must come first, since `front()` is undefined on an empty span. An empty line
  // arrives as one empty token instead, matches no command and ends in the help at the bottom.
  if (tokens.empty() || tokens.front() == "help") {
    Help();
    return;
  }
  for (const Command& command : commands) {
    if (command.name == tokens.front()) {
      command.execute(tokens);
      return;
    }
  }
  Help();
}

void DevWindow::Help() {
  SendOutput("--Help--");
  for (const Command& command : commands) SendOutput(command.usage);
}

void DevWindow::SendOutput(std::string_view output) {
  // Appends by rebuilding the whole text, so the output grows until it is cleared.
  if (outputText) outputText->setText(outputText->text() + std::string(output) + "\n");
}

std::string DevWindow::CalculateMD5Hash(std::string_view input) { return plat::md5UpperHex(input); }

std::vector<DevWindow::Command> DevWindow::LoadCommands() {
  std::vector<Command> list;
  // The handlers capture this window, so a cloned window has to build its own table rather than
  // copy this one.
  list.push_back({"reset",
                  [this](std::span<const std::string>) {
                    SendOutput("reset data");
                    PlayerData::Reset();
                  },
                  "reset - resets the user data"});
  list.push_back({"data", [this](std::span<const std::string>) { SendOutput(PlayerData::Dump()); },
                  "data - shows player data"});
  // Captured by value below, because the handler outlives this local.
  const std::string levelUsage = "level <levelNo> - opens spesified level";
  list.push_back({"level",
                  [this, levelUsage](std::span<const std::string> tokens) {
                    // Without a level number of 1 or more there is nothing to open.
                    const std::optional<std::int32_t> level =
                        tokens.size() > 1 ? plat::tryParseInt32(tokens[1]) : std::nullopt;
                    // The value is read only once it is known to exist; "level", "level x" and
                    // "level 0" all print the usage line.
                    if (!level || *level < 1) {
                      SendOutput(levelUsage);
                      return;
                    }
                    CustomSceneManager::LoadLevelScene(*level);
                  },
                  levelUsage});
  return list;
}

void DevWindow::MaskField() {
  if (commandField)
    commandField->setContentType(login ? plat::InputContentType::Standard : plat::InputContentType::Password);
}

}  // namespace TheGame::Scripts::DevWindow
