#!/usr/bin/env python3
"""Writes the C source of a preload library that wraps every OpenGL and EGL entry point of a
program: it logs each call or times them per frame (runtime.h) and passes it on.
  make_shim.py OUT.c"""
import re
import sys

HEADERS = ("/usr/include/GL/glcorearb.h", "/usr/include/EGL/egl.h")
PROTOTYPE = re.compile(r"^(?:GLAPI|EGLAPI)\s+(.+?)\s*(?:APIENTRY|EGLAPIENTRY)\s+(\w+)\s*\((.*)\);")
FLOATS = {"GLfloat", "GLdouble", "GLclampf", "GLclampd"}
ENUMS = {"GLenum", "GLbitfield", "EGLenum"}
SKIPPED = {"eglGetProcAddress"}  # what it hands out bypasses the log anyway


def parameters(text):
    text = text.strip()
    if text in ("", "void"):
        return []
    result = []
    for item in text.split(","):
        item = item.strip()
        name = re.findall(r"\w+", item)[-1]
        result.append((item, name, item[: item.rfind(name)].strip()))
    return result


def wrapper(returns, name, params):
    declaration = ", ".join(p[0] for p in params) or "void"
    types = ", ".join(p[2] for p in params) or "void"
    formats, values = [], []
    for _, pname, ptype in params:
        base = ptype.replace("const", "").strip()
        if "*" in ptype:
            formats.append("%p")
            values.append(f"(const void*){pname}")
        elif base in FLOATS:
            formats.append("%g")
            values.append(f"(double){pname}")
        elif base in ENUMS:
            formats.append("0x%llx")
            values.append(f"(unsigned long long){pname}")
        else:
            formats.append("%lld")
            values.append(f"(long long)(intptr_t){pname}")
    call = ", ".join(p[1] for p in params)
    log = f'Log("{name}({", ".join(formats)})\\n"{"".join(", " + v for v in values)});'
    body = f"  static {returns} (*real)({types});\n  static struct Entry traceEntry_ = {{\"{name}\"}};\n"
    body += f"  if (!real) real = ({returns} (*)({types}))dlsym(RTLD_NEXT, \"{name}\");\n"
    body += f"  if (Logging()) {log}\n  const long long traceStart_ = Begin(&traceEntry_);\n"
    if returns != "void":
        body += f"  {returns} result = real({call});\n  End(&traceEntry_, traceStart_);\n  return result;\n"
    else:
        body += f"  real({call});\n  End(&traceEntry_, traceStart_);\n"
    return f"{returns} {name}({declaration}) {{\n{body}}}\n"


def main():
    out = ["#define _GNU_SOURCE", "#define GL_GLEXT_PROTOTYPES 1", "#include <GL/glcorearb.h>",
           "#include <EGL/egl.h>", "#include <dlfcn.h>", "#include <stdint.h>", '#include "runtime.h"', ""]
    seen = set()
    for header in HEADERS:
        with open(header) as source:
            for line in source:
                match = PROTOTYPE.match(line)
                if not match or match[2] in seen or match[2] in SKIPPED:
                    continue
                seen.add(match[2])
                out.append(wrapper(match[1], match[2], parameters(match[3])))
    with open(sys.argv[1], "w") as target:
        target.write("\n".join(out))


main()
