// rc: compiles a resource script into C++ tables.
//   rc SCRIPT -o OUTPUT.cpp [-I DIR]...
// A syntax error prints "file:line: error: what was expected" and exits with 1.
#include "emitter.h"
#include "parser.h"
#include "syntax_error.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  std::string input, output;
  rc::ParseOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o" && i + 1 < argc) output = argv[++i];
    else if (arg == "-I" && i + 1 < argc) options.includeDirs.emplace_back(argv[++i]);
    else if (input.empty()) input = arg;
    else input.clear(), i = argc;  // more than one script: show the usage
  }
  if (input.empty() || output.empty()) {
    fprintf(stderr, "usage: rc SCRIPT -o OUTPUT.cpp [-I DIR]...\n");
    return 2;
  }
  try {
    const std::string code = rc::EmitCpp(rc::ParseScriptFile(input, options), input.substr(input.find_last_of('/') + 1));
    std::ofstream out(output, std::ios::binary);
    out << code;
    if (!out) {
      fprintf(stderr, "rc: cannot write %s\n", output.c_str());
      return 1;
    }
  } catch (const rc::SyntaxError& error) {
    fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
