# Installs the build into a scratch prefix and checks what lands there: the
# program, the man page, the docs and, with the window, the menu entry, the
# metadata and an icon of each size, each PNG as large as its folder says.
#   cmake -DBUILD=DIR -DPREFIX=DIR -DAPP_ID=ID -DDESKTOP=ON|OFF -P check-install.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install ${BUILD} failed")
endif()

set(expected bin/duskblade share/man/man6/duskblade.6.gz
  share/doc/duskblade/changelog.gz share/doc/duskblade/copyright)
set(sizes 48 64 128 256 512)
if(DESKTOP)
  list(APPEND expected share/applications/${APP_ID}.desktop share/metainfo/${APP_ID}.metainfo.xml)
  foreach(size ${sizes})
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  endforeach()
endif()
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed "${installed}")
  string(REPLACE ";" "\n  " expected "${expected}")
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

if(DESKTOP)
  foreach(size ${sizes})
    # A PNG's width and height are the two big-endian words after its IHDR tag.
    file(READ ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING ${header} 0 8 w)
    string(SUBSTRING ${header} 8 8 h)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    if(NOT w EQUAL size OR NOT h EQUAL size)
      message(FATAL_ERROR "the ${size} px icon is ${w} x ${h}")
    endif()
  endforeach()
endif()
