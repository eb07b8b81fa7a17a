/*
 * Pins down the exact text DXTraceA writes to stderr, the error box it shows on request, and the
 * names DXGetErrorString9A gives to codes. The trace tests start a stderr capture before the call
 * and end it afterwards, so one call's output can be compared as a whole string. Tests that care
 * about boxes first create an ObservedBoxes, which answers each box and records it for the
 * assertions that follow.
 */
#include <d3d9.h>
#include <d3dx9.h>
#include <dxerr9.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "message_boxes.h"

namespace {

// The last row pairs the largest DWORD line number, which signed formatting would print as -1,
// with a code that has no name: it becomes Unknown but keeps its hex value. The
// ERROR_FILE_NOT_FOUND row wraps Win32 error 2 into 0x80070002 and still expects the Win32 name.
TEST(DXTrace, WritesExactlyOneLineAndReturnsTheCode) {
  struct Case {
    const char* file;
    DWORD line;
    HRESULT hr;
    const char* message;
    const char* expected;
  } cases[] = {
      {"app/scene_app.cpp", 123, D3DXERR_INVALIDDATA, "CreateEffectFromFile",
       "app/scene_app.cpp(123): CreateEffectFromFile (hr=D3DXERR_INVALIDDATA (0x88760b59))\n"},
      {"main.cpp", 7, D3DERR_INVALIDCALL, "CreateVertexDeclaration",
       "main.cpp(7): CreateVertexDeclaration (hr=D3DERR_INVALIDCALL (0x8876086c))\n"},
      {"a.cpp", 1, HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), "CreateEffectFromFile",
       "a.cpp(1): CreateEffectFromFile (hr=ERROR_FILE_NOT_FOUND (0x80070002))\n"},
      {"b.cpp", 4294967295u, static_cast<HRESULT>(0x8123abcd), "X", "b.cpp(4294967295): X (hr=Unknown (0x8123abcd))\n"},
  };
  for (const Case& c : cases) {
    // Reading the capture also ends it, so every row needs a new one. Comparing the whole string
    // makes a second line or a missing newline fail.
    testing::internal::CaptureStderr();
    HRESULT returned = DXTraceA(c.file, c.line, c.hr, c.message, FALSE);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
    EXPECT_EQ(returned, c.hr);
  }
}

// The code and newline come after the message, so truncation at any length below 3000 would lose
// them and fail the comparison.
TEST(DXTrace, KeepsAVeryLongMessageWhole) {
  std::string message(3000, 'm');
  testing::internal::CaptureStderr();
  DXTraceA("f.cpp", 2, E_FAIL, message.c_str(), FALSE);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "f.cpp(2): " + message + " (hr=E_FAIL (0x80004005))\n");
}

// Collects the message boxes shown while it lives, answering each with IDOK.
class ObservedBoxes {
 public:
  // The observer holds this object's address, so the object must stay in place until the
  // destructor removes the observer.
  ObservedBoxes() {
    platform::testing::SetMessageBoxObserver([this](const platform::testing::MessageBoxSeen& box) {
      seen.push_back(box);
      return IDOK;
    });
  }
  ~ObservedBoxes() { platform::testing::SetMessageBoxObserver(nullptr); }
  std::vector<platform::testing::MessageBoxSeen> seen;
};

TEST(DXTrace, AsksForAMessageBoxShowsOneErrorBoxAndStillWritesTheLine) {
  ObservedBoxes boxes;
  testing::internal::CaptureStderr();
  HRESULT returned = DXTraceA("app/scene_app.cpp", 88, D3DERR_NOTAVAILABLE, "CreateDevice", TRUE);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "app/scene_app.cpp(88): CreateDevice (hr=D3DERR_NOTAVAILABLE (0x8876086a))\n");
  EXPECT_EQ(returned, D3DERR_NOTAVAILABLE);
  // Stops the test here if no box was seen, because the next lines index the first element.
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].owner, nullptr);
  EXPECT_EQ(boxes.seen[0].caption, "Unexpected error encountered");
  EXPECT_EQ(boxes.seen[0].text,
            "File: app/scene_app.cpp\nLine: 88\nError code: D3DERR_NOTAVAILABLE (0x8876086a)\nCalling: CreateDevice");
  EXPECT_EQ(boxes.seen[0].type, static_cast<UINT>(MB_OK | MB_ICONERROR));
}

TEST(DXTrace, ShowsNoBoxUnlessAsked) {
  ObservedBoxes boxes;
  testing::internal::CaptureStderr();
  DXTraceA("a.cpp", 3, E_FAIL, "Present", FALSE);
  // The text is dropped, but the call is still needed: googletest allows only one stderr capture
  // at a time.
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(boxes.seen.empty());
}

TEST(DXTrace, NullFileAndMessageGiveEmptyFieldsInTheBox) {
  ObservedBoxes boxes;
  testing::internal::CaptureStderr();
  DXTraceA(nullptr, 0, S_OK, nullptr, TRUE);
  // The two spaces after the colon are the separators on either side of the empty message.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "(0):  (hr=S_OK (0x00000000))\n");
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].text, "File: \nLine: 0\nError code: S_OK (0x00000000)\nCalling: ");
}

TEST(DXGetErrorString, NamesTheCodesThePlatformReturns) {
  struct Case {
    HRESULT hr;
    const char* name;
  } cases[] = {
      {S_OK, "S_OK"},
      {E_OUTOFMEMORY, "E_OUTOFMEMORY"},
      {E_NOTIMPL, "E_NOTIMPL"},
      {D3DERR_DEVICELOST, "D3DERR_DEVICELOST"},
      {D3DERR_DEVICENOTRESET, "D3DERR_DEVICENOTRESET"},
      {D3DERR_NOTAVAILABLE, "D3DERR_NOTAVAILABLE"},
      {D3DERR_OUTOFVIDEOMEMORY, "D3DERR_OUTOFVIDEOMEMORY"},
      {D3DXERR_INVALIDDATA, "D3DXERR_INVALIDDATA"},
      {HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND), "ERROR_PATH_NOT_FOUND"},
      {static_cast<HRESULT>(0x80041234), "Unknown"},
  };
  // Compares characters, not pointers, so the names may live in different storage.
  for (const Case& c : cases) EXPECT_STREQ(DXGetErrorString9A(c.hr), c.name);
  EXPECT_STREQ(DXGetErrorDescription9A(D3DERR_INVALIDCALL), "The method call is invalid.");
}

}  // namespace
