/*
 * Parses a resource script by recursive descent into a Script of icons, menus, accelerator tables
 * and dialogs. ParseScriptFile reads the text and ParseScriptText sets up one Context, which holds
 * the result, the defined names and the stack of open files. A FileParser turns one file into
 * tokens and handles its statements in order; #include runs another FileParser on the same
 * Context, so names and resources from the included file land in the same place. Names must be
 * defined before an expression uses them, because values are worked out as they are read. The
 * first error throws a SyntaxError and ends the whole parse.
 */
#include "parser.h"

#include "lexer.h"
#include "syntax_error.h"

#include <windows.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace rc {

namespace {

namespace fs = std::filesystem;

// The starting style of every control; a script can still clear either bit with NOT.
constexpr uint32_t kChildVisible = WS_CHILD | WS_VISIBLE;

struct ControlKind {
  const char* keyword;
  const char* className;
  uint32_t defaultStyle;
  // False when the statement goes straight to the id, with no text and comma before it.
  bool hasText;
};

// The control statements with the class and the default style each one gives.
const ControlKind kControlKinds[] = {
    {"LTEXT", "STATIC", SS_LEFT | WS_GROUP, true},
    {"RTEXT", "STATIC", SS_RIGHT | WS_GROUP, true},
    {"CTEXT", "STATIC", SS_CENTER | WS_GROUP, true},
    {"GROUPBOX", "BUTTON", BS_GROUPBOX, true},
    {"PUSHBUTTON", "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"CHECKBOX", "BUTTON", BS_CHECKBOX | WS_TABSTOP, true},
    {"AUTOCHECKBOX", "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"RADIOBUTTON", "BUTTON", BS_RADIOBUTTON, true},
    {"AUTORADIOBUTTON", "BUTTON", BS_AUTORADIOBUTTON, true},
    {"COMBOBOX", "COMBOBOX", CBS_SIMPLE | WS_TABSTOP, false},
};

struct MenuOption {
  const char* keyword;
  uint32_t flag;
};
const MenuOption kMenuOptions[] = {{"GRAYED", MF_GRAYED}, {"INACTIVE", MF_DISABLED}, {"CHECKED", MF_CHECKED}};

struct AcceleratorType {
  const char* keyword;
  uint8_t flag;
};
const AcceleratorType kAcceleratorTypes[] = {
    {"VIRTKEY", FVIRTKEY}, {"ASCII", 0}, {"NOINVERT", FNOINVERT}, {"ALT", FALT}, {"CONTROL", FCONTROL}, {"SHIFT", FSHIFT}};

// Memory attributes some scripts still carry after the type; they mean nothing here.
const char* const kMemoryAttributes[] = {"DISCARDABLE", "PRELOAD", "LOADONCALL", "MOVEABLE", "FIXED", "PURE", "IMPURE"};

// Binary mode keeps icon bytes unchanged; the '\r' this may leave in a script is skipped by the
// lexer as white space. ok tells only whether the file could be opened.
std::string ReadFile(const fs::path& path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  *ok = static_cast<bool>(in);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

struct Context {
  Script script;
  Symbols symbols;
  ParseOptions options;
  std::vector<std::string> openFiles;  // to refuse include cycles
};

// Each method starts at the first token of its construct and leaves pos_ just after the last one.
// Keywords are compared exactly, so "begin" is not BEGIN.
class FileParser {
 public:
  FileParser(Context& context, const std::string& file, const std::string& text)
      : context_(context), file_(file), tokens_(Tokenize(file, text)) {}

  void Run() {
    while (Peek().kind != TokenKind::End) Statement();
  }

 private:
  // ---- tokens ----
  const Token& Peek(size_t ahead = 0) const { return tokens_[std::min(pos_ + ahead, tokens_.size() - 1)]; }
  // The End token is never passed, so Peek always has a token to return. The reference stays valid
  // because tokens_ does not change after construction.
  const Token& Take() {
    const Token& token = Peek();
    if (pos_ < tokens_.size() - 1) ++pos_;
    return token;
  }
  // Reports the line of the next token, not yet taken. Code that has already moved past the
  // culprit throws SyntaxError itself with a saved line.
  [[noreturn]] void Fail(const std::string& message) const { throw SyntaxError(file_, Peek().line, message); }
  [[noreturn]] void Expected(const std::string& what) const { Fail("expected " + what + ", found " + Describe(Peek())); }

  bool IsPunct(const char* p) const { return Peek().kind == TokenKind::Punct && Peek().text == p; }
  bool IsWord(const char* w) const { return Peek().kind == TokenKind::Name && Peek().text == w; }
  bool Accept(const char* p) {
    if (!IsPunct(p)) return false;
    Take();
    return true;
  }
  void Comma() {
    if (!Accept(",")) Expected("','");
  }
  std::string String(const char* what) {
    if (Peek().kind != TokenKind::String) Expected(what);
    return Take().text;
  }
  void Begin() {
    if (IsWord("BEGIN") || IsPunct("{")) {
      Take();
      return;
    }
    Expected("BEGIN");
  }
  // True at END or '}' (taken); fails at the end of the file.
  bool AtEnd() {
    // Takes the closing word as well, so a loop on AtEnd must not take it again. BEGIN and '{' may
    // be paired with either END or '}'.
    if (IsWord("END") || IsPunct("}")) {
      Take();
      return true;
    }
    if (Peek().kind == TokenKind::End) Expected("END");
    return false;
  }

  // ---- numbers and styles ----
  long long Primary() {
    if (Accept("(")) {
      const long long value = Expression();
      if (!Accept(")")) Expected("')'");
      return value;
    }
    // The sign applies to the next primary only, so -1+3 is 2, not -4.
    if (Accept("-")) return -Primary();
    if (Accept("~")) return ~Primary();
    if (IsWord("NOT")) {
      Take();
      // The complement is taken in 64 bits: NOT 1 is -2 here, which Integer refuses where the
      // range starts at 0, while Style cuts it down to 32 bits.
      return ~Primary();
    }
    if (Peek().kind == TokenKind::Number) return Take().number;
    if (Peek().kind == TokenKind::Name) {
      const std::optional<long long> value = context_.symbols.Find(Peek().text);
      if (!value) Fail("unknown name '" + Peek().text + "'; expected a number or a defined name");
      Take();
      return *value;
    }
    Expected("a number");
  }
  // All four operators rank equally and work from left to right, unlike in C: 1 | 6 & 4 is (1 | 6)
  // & 4, which is 4, where C would give 5. Parentheses change the order.
  long long Expression() {
    long long value = Primary();
    while (true) {
      if (Accept("|")) value |= Primary();
      else if (Accept("&")) value &= Primary();
      else if (Accept("+")) value += Primary();
      else if (Accept("-")) value -= Primary();
      else return value;
    }
  }
  // Both limits are included. The line is saved first because Expression moves past the number,
  // perhaps onto a later line. Callers pass limits that fit an int, which makes the cast exact.
  int Integer(long long low, long long high) {
    const int line = Peek().line;
    const long long value = Expression();
    if (value < low || value > high) throw SyntaxError(file_, line, "number " + std::to_string(value) + " out of range");
    return static_cast<int>(value);
  }
  int Coordinate() { return Integer(-32768, 32767); }
  // Style terms joined by '|': "NOT x" clears x from what came before, starting at `base`.
  uint32_t Style(uint32_t base) {
    // Terms take effect in the order written: from WS_CHILD | WS_VISIBLE, "NOT WS_VISIBLE | 1"
    // leaves WS_CHILD | 1. Each term is a Primary, so '+' or '&' within one needs parentheses.
    uint64_t value = base;
    do {
      if (IsWord("NOT")) {
        Take();
        value &= ~static_cast<uint64_t>(Primary());
      } else {
        value |= static_cast<uint64_t>(Primary());
      }
    } while (Accept("|"));
    return static_cast<uint32_t>(value);
  }

  // ---- statements ----
  void Statement() {
    // Directives are handled only here, between resources; one inside a BEGIN block is an error.
    if (Peek().kind == TokenKind::Directive) return Directive();
    Resource resource;
    resource.name = Name();
    if (Peek().kind != TokenKind::Name) Expected("a resource type");
    const std::string type = Take().text;
    while (Peek().kind == TokenKind::Name && IsMemoryAttribute(Peek().text)) Take();
    if (type == "ICON") Icon(resource);
    else if (type == "MENU") Menu(resource);
    else if (type == "ACCELERATORS") Accelerators(resource);
    else if (type == "DIALOG" || type == "DIALOGEX") DialogStatement(resource, type == "DIALOGEX");
    else throw SyntaxError(file_, tokens_[pos_ - 1].line, "unknown resource type '" + type + "'; expected ICON, MENU, ACCELERATORS, DIALOG or DIALOGEX");
    // Added only once it has been read in full, so resources keep the order of the script.
    context_.script.resources.push_back(std::move(resource));
  }

  static bool IsMemoryAttribute(const std::string& word) {
    for (const char* a : kMemoryAttributes)
      if (word == a) return true;
    return false;
  }

  // A number or a defined name gives an id, and an undefined name becomes the resource's text
  // name. A #define must therefore come before the resource that uses it, or the resource is named
  // by the word itself.
  ResourceName Name() {
    ResourceName name;
    if (Peek().kind == TokenKind::Number) {
      name.id = Integer(0, 0xFFFF);
    } else if (Peek().kind == TokenKind::Name) {
      const std::optional<long long> value = context_.symbols.Find(Peek().text);
      if (value) {
        // The name is left untaken so that Integer can evaluate it, together with any operators
        // that follow, as in BASE + 1.
        name.id = Integer(0, 0xFFFF);
      } else {
        name.text = Take().text;
      }
    } else {
      Expected("a resource name or id");
    }
    return name;
  }

  void Directive() {
    const Token directive = Take();
    if (directive.text == "include") return Include(directive);
    if (directive.text == "define") return Define(directive);
    throw SyntaxError(file_, directive.line, "unknown directive '#" + directive.text + "'; expected #include or #define");
  }

  void Define(const Token& directive) {
    // The lexer gives no token for a line's end, so directives compare line numbers to find where
    // they stop.
    if (Peek().kind != TokenKind::Name || Peek().line != directive.line) Expected("a name after #define");
    const std::string name = Take().text;
    // A name with nothing after it on its line gets the value 1. The End test matters when the
    // file stops right there, as End then has the same line number.
    const long long value = Peek().line == directive.line && Peek().kind != TokenKind::End ? Expression() : 1;
    // Expression knows nothing of lines and would read on after a trailing '|'; the line of the
    // last token taken shows whether it did.
    if (tokens_[pos_ - 1].line != directive.line) throw SyntaxError(file_, directive.line, "#define " + name + " continues past its line");
    context_.symbols.Define(name, value);
  }

  void Include(const Token& directive) {
    if (Peek().kind != TokenKind::String || Peek().line != directive.line) Expected("a quoted file name after #include");
    const std::string name = Take().text;
    const fs::path found = Locate(name);
    if (found.empty()) throw SyntaxError(file_, directive.line, "cannot open include file '" + name + "'");
    // Only files still being read are in the list, so including a file twice in a row is allowed,
    // while a file that leads back to itself is not.
    for (const std::string& open : context_.openFiles)
      if (open == found.string()) throw SyntaxError(file_, directive.line, "'" + name + "' includes itself");
    bool ok = false;
    const std::string text = ReadFile(found, &ok);
    context_.openFiles.push_back(found.string());
    // Runs to the end of the included file before the next statement here, so its names are known
    // from this point on. Errors inside it carry its own path.
    FileParser(context_, found.string(), text).Run();
    context_.openFiles.pop_back();
  }

  fs::path Locate(const std::string& name) const {
    // The folder of the file being parsed comes first, then the include folders in the order
    // given. For a file named without a folder the first entry is empty, which means the current
    // directory.
    std::vector<fs::path> folders{fs::path(file_).parent_path()};
    for (const std::string& dir : context_.options.includeDirs) folders.emplace_back(dir);
    for (const fs::path& folder : folders) {
      const fs::path candidate = folder / name;
      if (fs::is_regular_file(candidate)) return candidate;
    }
    return {};
  }

  void Icon(Resource& resource) {
    resource.kind = Resource::Kind::Icon;
    const int line = Peek().line;
    const std::string name = String("an icon file name");
    const fs::path found = Locate(name);
    bool ok = !found.empty();
    const std::string bytes = ok ? ReadFile(found, &ok) : std::string();
    if (!ok) throw SyntaxError(file_, line, "cannot open icon file '" + name + "'");
    // ICONDIR: reserved 0, type 1 (icon), at least one image.
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    // The size test must come first, since it guards the six bytes read after it. Bytes 4 and 5
    // are the image count, refused only when both are zero.
    if (bytes.size() < 6 || b[0] != 0 || b[1] != 0 || b[2] != 1 || b[3] != 0 || (b[4] | b[5]) == 0)
      throw SyntaxError(file_, line, "'" + name + "' is not an icon file");
    resource.icon.path = found.string();
    resource.icon.bytes.assign(b, b + bytes.size());
  }

  // ---- menus ----
  void Menu(Resource& resource) {
    resource.kind = Resource::Kind::Menu;
    Begin();
    resource.menu = MenuItems();
  }

  // Reads up to and including the closing END; Begin must have been called. A pop-up calls this
  // again for its own items, so menus nest to any depth.
  std::vector<MenuItem> MenuItems() {
    std::vector<MenuItem> items;
    while (!AtEnd()) {
      MenuItem item;
      if (IsWord("POPUP")) {
        Take();
        item.popup = true;
        item.text = String("the pop-up's text");
        item.flags = MenuOptions();
        Begin();
        item.items = MenuItems();
      } else if (IsWord("MENUITEM")) {
        Take();
        if (IsWord("SEPARATOR")) {
          Take();
          item.separator = true;
        } else {
          item.text = String("the item's text or SEPARATOR");
          Comma();
          item.id = static_cast<uint32_t>(Integer(0, 0xFFFF));
          item.flags = MenuOptions();
        }
      } else {
        Expected("POPUP, MENUITEM or END");
      }
      items.push_back(std::move(item));
    }
    return items;
  }

  uint32_t MenuOptions() {
    uint32_t flags = 0;
    while (true) {
      // Commas between options are optional: ", GRAYED, CHECKED" and "GRAYED CHECKED" give the
      // same flags. A comma with no option after it is an error.
      const bool comma = Accept(",");
      bool matched = false;
      for (const MenuOption& option : kMenuOptions) {
        if (IsWord(option.keyword)) {
          Take();
          flags |= option.flag;
          matched = true;
        }
      }
      if (!matched) {
        if (comma) Expected("GRAYED, INACTIVE or CHECKED");
        return flags;
      }
    }
  }

  // ---- accelerators ----
  void Accelerators(Resource& resource) {
    resource.kind = Resource::Kind::Accelerators;
    Begin();
    while (!AtEnd()) resource.accelerators.push_back(AcceleratorEntry());
  }

  Accelerator AcceleratorEntry() {
    Accelerator entry;
    const int line = Peek().line;
    std::string character;
    int key = 0;
    if (Peek().kind == TokenKind::String) {
      character = Take().text;
      const bool control = character.size() == 2 && character[0] == '^' && isalpha(static_cast<unsigned char>(character[1]));
      if (character.size() != 1 && !control) throw SyntaxError(file_, line, "expected one character or ^ and a letter, found \"" + character + "\"");
      // A control character is the letter's place in the alphabet, so "^C" gives 3. The cast to
      // unsigned char keeps characters above 127 from becoming negative where char is signed.
      key = control ? toupper(character[1]) - 'A' + 1 : static_cast<unsigned char>(character[0]);
    } else {
      key = Integer(0, 0xFFFF);
    }
    Comma();
    entry.command = static_cast<uint16_t>(Integer(0, 0xFFFF));
    // Here each type needs its own comma, unlike menu options. ASCII is accepted but adds no flag.
    // The key can be settled only after this loop, because VIRTKEY may come anywhere in the list:
    // "c" is 99 without it and 67 with it.
    while (Accept(",")) {
      bool matched = false;
      for (const AcceleratorType& type : kAcceleratorTypes) {
        if (IsWord(type.keyword)) {
          Take();
          entry.flags |= type.flag;
          matched = true;
          break;
        }
      }
      if (!matched) Expected("VIRTKEY, ASCII, NOINVERT, ALT, CONTROL or SHIFT");
    }
    // A virtual key named by a letter is that letter's capital.
    if ((entry.flags & FVIRTKEY) != 0 && character.size() == 1) key = toupper(key);
    entry.key = static_cast<uint16_t>(key);
    return entry;
  }

  // ---- dialogs ----
  void DialogStatement(Resource& resource, bool extended) {
    resource.kind = Resource::Kind::Dialog;
    Dialog& dialog = resource.dialog;
    dialog.x = Coordinate();
    Comma();
    dialog.y = Coordinate();
    Comma();
    dialog.cx = Coordinate();
    Comma();
    dialog.cy = Coordinate();
    if (extended && Accept(",")) Expression();  // help id
    bool styled = false;
    // Bits implied by CAPTION and FONT are collected apart and added after the loop; set directly,
    // they would be lost when a STYLE line came later and replaced the style.
    uint32_t added = 0;
    while (!(IsWord("BEGIN") || IsPunct("{"))) {
      if (Peek().kind != TokenKind::Name) Expected("BEGIN");
      const std::string word = Take().text;
      if (word == "STYLE") {
        dialog.style = Style(0);
        styled = true;
      } else if (word == "EXSTYLE") {
        dialog.exStyle = Style(0);
      } else if (word == "CAPTION") {
        dialog.caption = String("the caption text");
        added |= WS_CAPTION;
      } else if (word == "FONT") {
        Font(dialog, extended);
        added |= DS_SETFONT;
      } else {
        throw SyntaxError(file_, tokens_[pos_ - 1].line, "unknown dialog statement '" + word + "'; expected STYLE, EXSTYLE, CAPTION, FONT or BEGIN");
      }
    }
    // Used only when there is no STYLE line; even STYLE 0 counts as one.
    if (!styled) dialog.style = WS_POPUP | WS_BORDER | WS_SYSMENU;
    dialog.style |= added;
    Begin();
    while (!AtEnd()) dialog.controls.push_back(Control(extended));
  }

  void Font(Dialog& dialog, bool extended) {
    dialog.hasFont = true;
    dialog.fontPointSize = Integer(1, 0xFFFF);
    Comma();
    dialog.fontFace = String("the font's face name");
    if (extended && Accept(",")) {
      // Italic can be given only after a weight. The character set is checked for range and then
      // dropped.
      dialog.fontWeight = Integer(0, 1000);
      if (Accept(",")) dialog.fontItalic = Integer(0, 1);
      if (Accept(",")) Integer(0, 255);  // character set
    }
  }

  void Rectangle(DialogControl& control) {
    control.x = Coordinate();
    Comma();
    control.y = Coordinate();
    Comma();
    control.cx = Coordinate();
    Comma();
    control.cy = Coordinate();
  }

  // The places are filled strictly in order, style, extended style, help id, and none can be left
  // empty to reach the next. CONTROL passes false for styleAllowed because its style comes before
  // the rectangle. The help id is read but not kept.
  void OptionalStyles(DialogControl& control, bool extended, bool styleAllowed) {
    if (styleAllowed && Accept(",")) control.style = Style(control.style);
    if (Accept(",")) control.exStyle = Style(0);
    if (extended && Accept(",")) Expression();  // help id
  }

  DialogControl Control(bool extended) {
    if (Peek().kind != TokenKind::Name) Expected("a control statement or END");
    const std::string keyword = Peek().text;
    DialogControl control;
    if (keyword == "CONTROL") {
      Take();
      control.text = String("the control's text");
      Comma();
      // The range takes in both -1, common for labels that need no id, and unsigned ids up to
      // 65535.
      control.id = Integer(-32768, 0xFFFF);
      Comma();
      // A bare word is taken as the class name itself and is not looked up among the defined
      // names.
      if (Peek().kind != TokenKind::String && Peek().kind != TokenKind::Name) Expected("the control's class");
      control.className = Take().text;
      Comma();
      control.style = Style(kChildVisible);
      Comma();
      Rectangle(control);
      OptionalStyles(control, extended, false);
      return control;
    }
    for (const ControlKind& kind : kControlKinds) {
      if (keyword != kind.keyword) continue;
      Take();
      control.className = kind.className;
      if (kind.hasText) {
        control.text = String("the control's text");
        Comma();
      }
      control.id = Integer(-32768, 0xFFFF);
      Comma();
      Rectangle(control);
      // Must be set before OptionalStyles, which starts from this value: "NOT WS_TABSTOP" on a
      // PUSHBUTTON then clears just that bit.
      control.style = kChildVisible | kind.defaultStyle;
      OptionalStyles(control, extended, true);
      return control;
    }
    Fail("unknown control statement '" + keyword + "'; expected CONTROL, LTEXT, RTEXT, CTEXT, GROUPBOX, PUSHBUTTON, DEFPUSHBUTTON, CHECKBOX, AUTOCHECKBOX, RADIOBUTTON, AUTORADIOBUTTON, COMBOBOX or END");
  }

  Context& context_;
  std::string file_;
  std::vector<Token> tokens_;
  size_t pos_ = 0;
};

}  // namespace

// The file name is used for messages, for finding includes next to it and as the first open file;
// the script itself is not read from disk here.
Script ParseScriptText(const std::string& file, const std::string& text, const ParseOptions& options) {
  Context context;
  context.options = options;
  context.openFiles.push_back(file);
  FileParser(context, file, text).Run();
  // The move is spelled out because a member of a local is not moved by a plain return; it saves
  // copying the icon bytes.
  return std::move(context.script);
}

Script ParseScriptFile(const std::string& path, const ParseOptions& options) {
  bool ok = false;
  const std::string text = ReadFile(path, &ok);
  if (!ok) throw SyntaxError(path, 0, "cannot open the script");
  return ParseScriptText(path, text, options);
}

}  // namespace rc
