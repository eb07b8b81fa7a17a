# Writes OUTPUT, a header defining NAME as the SHA-256 of the files in SOURCES (a |-list), in
# order. Run with cmake -P at build time, so the digest follows every edit of those files.
string(REPLACE "|" ";" sources "${SOURCES}")
set(text "")
foreach(source IN LISTS sources)
  file(SHA256 ${source} digest)
  string(APPEND text "${digest}")
endforeach()
string(SHA256 digest "${text}")
file(WRITE ${OUTPUT}.new "// Made by SourceDigest.cmake.\n#pragma once\ninline constexpr char ${NAME}[] = \"${digest}\";\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
