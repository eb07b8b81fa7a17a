// The deepest nesting of brackets an effect, and the GLSL made from it, may have: far beyond any
// real shader, and shallow enough for the recursive compilers that read them (glslang in its
// child process, the GL driver in ours).
#pragma once

#include <algorithm>
#include <string_view>

namespace platform::d3dx9 {

inline constexpr int kMaxBracketNesting = 256;

// Tracks the depth of (), [] and {} over a sequence of characters.
class BracketDepth {
 public:
  void Take(char c) {
    if (c == '(' || c == '[' || c == '{') deepest_ = std::max(deepest_, ++depth_);
    else if ((c == ')' || c == ']' || c == '}') && depth_ > 0) --depth_;
  }
  int Deepest() const { return deepest_; }

 private:
  int depth_ = 0;
  int deepest_ = 0;
};

inline int DeepestBracketNesting(std::string_view text) {
  BracketDepth depth;
  for (char c : text) depth.Take(c);
  return depth.Deepest();
}

}  // namespace platform::d3dx9
