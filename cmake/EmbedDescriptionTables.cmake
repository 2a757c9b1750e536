# Turns the description table files (one UTF-8 text per table, named by its
# key) into a C++ source that holds their bytes, so that the tables are part
# of the program and need no file at run time.
#
# Run as: cmake -DTABLE_DIR=<folder> -DOUTPUT=<source> -P EmbedDescriptionTables.cmake

include("${CMAKE_CURRENT_LIST_DIR}/EmbedCommon.cmake")

file(GLOB tables "${TABLE_DIR}/*.txt")
list(SORT tables)

set(arrays "")
set(entries "")
set(index 0)
foreach(table IN LISTS tables)
  get_filename_component(key "${table}" NAME_WE)
  embed_bytes_array(array "${table}" "kTable${index}")
  string(APPEND arrays "${array}")
  string(APPEND entries "    {\"${key}\", kTable${index}, sizeof(kTable${index}) - 1},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(text "// Generated from the description table files at build time; do not edit.\n\n")
string(APPEND text "#include \"survey/DescriptionTableData.h\"\n\n")
string(APPEND text "namespace {\n\n${arrays}\n} // namespace\n\n")
string(APPEND text "const DescriptionTableData kDescriptionTableData[] = {\n${entries}};\n\n")
string(APPEND text "const size_t kDescriptionTableDataCount = ${index};\n")

write_if_changed("${OUTPUT}" "${text}")
