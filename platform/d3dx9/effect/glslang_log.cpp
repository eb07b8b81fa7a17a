/*
 * Walks glslang's log line by line, keeps the lines marked as errors and rewrites them with
 * ErrorLine, using the line number SplitLocated finds or else the fallback.
 */
#include "glslang_log.h"

#include <charconv>

#include "error_line.h"

namespace platform::d3dx9 {
namespace {

constexpr std::string_view kErrorPrefix = "ERROR: ";

// "<fileName>:<line>: <message>" -> line and message.
bool SplitLocated(std::string_view text, const std::string& fileName, int& line, std::string_view& message) {
  // The whole file name is matched first, since it may itself contain a colon, as in "C:/a.fx:12:
  // message".
  if (!text.starts_with(fileName) || text.substr(fileName.size()).substr(0, 1) != ":") return false;
  text.remove_prefix(fileName.size() + 1);
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), line);
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(size_t(end - text.data()));
  if (!text.starts_with(": ")) return false;
  message = text.substr(2);
  return true;
}

}  // namespace

std::string TranslateGlslangLog(const std::string& fileName, std::string_view log, int fallbackLine) {
  std::string errors;
  while (!log.empty()) {
    size_t end = log.find('\n');
    std::string_view text = log.substr(0, end);
    // A last line without a newline gives npos and uses up the rest, which ends the loop.
    log.remove_prefix(end == std::string_view::npos ? log.size() : end + 1);
    if (!text.starts_with(kErrorPrefix)) continue;
    text.remove_prefix(kErrorPrefix.size());
    int line = 0;
    std::string_view message;
    if (SplitLocated(text, fileName, line, message)) errors += ErrorLine(fileName, line, std::string(message));
    else if (text.find("compilation errors") == std::string_view::npos)
      errors += ErrorLine(fileName, fallbackLine, std::string(text));
  }
  // The caller sees failure only by non-empty text, so a log without usable errors still gives one
  // line.
  return errors.empty() ? ErrorLine(fileName, fallbackLine, "compilation failed") : errors;
}

}  // namespace platform::d3dx9
