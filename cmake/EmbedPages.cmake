# Turns the page files (UTF-8 markup, one file per page, "<name>.xaml" below
# the pages folder, where the name may hold "/" for a subfolder) into a C++
# source that holds their bytes under their page names, so that the pages
# are part of the program and need no file at run time.
#
# Run as: cmake -DPAGE_DIR=<folder> -DOUTPUT=<source> [-DPREFIX=<name>] -P EmbedPages.cmake
# PREFIX names the two symbols (<PREFIX> and <PREFIX>Count); it defaults to
# kEmbeddedPages.

include("${CMAKE_CURRENT_LIST_DIR}/EmbedCommon.cmake")

if(NOT DEFINED PREFIX)
  set(PREFIX kEmbeddedPages)
endif()

file(GLOB_RECURSE pages RELATIVE "${PAGE_DIR}" "${PAGE_DIR}/*.xaml")
list(SORT pages)

set(arrays "")
set(entries "")
set(index 0)
foreach(page IN LISTS pages)
  string(REGEX REPLACE "\\.xaml$" "" name "${page}")
  if(NOT name MATCHES "^[A-Za-z0-9_/]+$")
    message(FATAL_ERROR "${PAGE_DIR}/${page}: a page name holds only letters, digits, \"_\" and \"/\"")
  endif()
  embed_bytes_array(array "${PAGE_DIR}/${page}" "kPage${index}")
  string(APPEND arrays "${array}")
  string(APPEND entries "    {L\"${name}\", kPage${index}, sizeof(kPage${index}) - 1},\n")
  math(EXPR index "${index} + 1")
endforeach()
if(index EQUAL 0)
  # An array needs one element; the count says there is none.
  set(entries "    {L\"\", nullptr, 0},\n")
endif()

set(text "// Generated from the page files at build time; do not edit.\n\n")
string(APPEND text "#include \"foundation/EmbeddedPages.h\"\n\n")
string(APPEND text "namespace {\n\n${arrays}\n} // namespace\n\n")
string(APPEND text "extern const EmbeddedPage ${PREFIX}[];\nextern const size_t ${PREFIX}Count;\n\n")
string(APPEND text "const EmbeddedPage ${PREFIX}[] = {\n${entries}};\n\n")
string(APPEND text "const size_t ${PREFIX}Count = ${index};\n")

write_if_changed("${OUTPUT}" "${text}")
