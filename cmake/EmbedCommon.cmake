# What the embedding scripts share: a file's bytes as a C++ array, and
# writing the generated source only when its text changed, so that an
# unchanged set of files compiles nothing.

# Sets <out> to "const unsigned char <array>[] = {...};" holding the file's
# bytes and a terminating zero, which keeps every array non-empty and is not
# counted.
function(embed_bytes_array out file array)
  file(READ "${file}" bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  set(${out} "const unsigned char ${array}[] = {${bytes}0x00};\n" PARENT_SCOPE)
endfunction()

function(write_if_changed path text)
  if(EXISTS "${path}")
    file(READ "${path}" old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${path}" "${text}")
endfunction()
