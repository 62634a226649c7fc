# Installs the desktop integration and the product data into a prefix inside the build tree
# and checks that they landed and fit together: the icon and MIME type the desktop entry names
# exist, the MIME type's icon exists, and the English manual, the manual pages and the bash
# completion are there.
# In: BUILD_DIR, PREFIX.
file(REMOVE_RECURSE ${PREFIX})
foreach(part dist src/settings)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${PREFIX}
                -P ${BUILD_DIR}/${part}/cmake_install.cmake
        RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "install of ${part} failed: ${result}")
    endif()
endforeach()

set(share ${PREFIX}/share)
set(desktop ${share}/applications/com.trevant.velmcps.desktop)
foreach(file ${desktop} ${share}/metainfo/com.trevant.velmcps.metainfo.xml
        ${share}/mime/packages/com.trevant.velmcps.xml
        ${PREFIX}/lib/udev/rules.d/99-velmcps-cable.rules
        ${share}/velmcps/help/English/index.html ${share}/velmcps/help/English/channel.htm
        ${share}/man/man1/velmcps.1 ${share}/man/man1/velmcps-cli.1
        ${share}/man/man1/velmcps-radiosim.1
        ${share}/bash-completion/completions/velmcps-cli)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

file(STRINGS ${desktop} icon_line REGEX "^Icon=")
string(REPLACE "Icon=" "" icon "${icon_line}")
file(STRINGS ${desktop} mime_line REGEX "^MimeType=")
string(REGEX REPLACE "^MimeType=([^;]*);.*" "\\1" mime_type "${mime_line}")
file(READ ${share}/mime/packages/com.trevant.velmcps.xml mime_package)
if(NOT mime_package MATCHES "type=\"${mime_type}\"")
    message(FATAL_ERROR "the desktop entry's MIME type ${mime_type} is not the package's")
endif()
string(REGEX MATCH "<icon name=\"([^\"]*)\"" _ "${mime_package}")
set(mime_icon ${CMAKE_MATCH_1})
foreach(size scalable 16x16 32x32 48x48 128x128 256x256)
    set(extension png)
    if(size STREQUAL scalable)
        set(extension svg)
    endif()
    foreach(file apps/${icon}.${extension} mimetypes/${mime_icon}.${extension})
        if(NOT EXISTS ${share}/icons/hicolor/${size}/${file})
            message(FATAL_ERROR "icon not installed: hicolor/${size}/${file}")
        endif()
    endforeach()
endforeach()
