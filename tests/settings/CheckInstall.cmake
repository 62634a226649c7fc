# Installs the settings layer's part (product data and machine settings) into a prefix inside
# the build tree and checks what an installer would have left there.
# In: BUILD_DIR, PREFIX.
file(REMOVE_RECURSE ${PREFIX})
execute_process(
    COMMAND ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${PREFIX}
            -P ${BUILD_DIR}/src/settings/cmake_install.cmake
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${result}")
endif()
foreach(file Region.stv VisibleSetting.stv ButtonList.stv HelpPanMap.stv UpDownGradeSetting.stv)
    if(NOT EXISTS ${PREFIX}/share/velmcps/lib/${file})
        message(FATAL_ERROR "not installed: lib/${file}")
    endif()
endforeach()
# The language files the machine settings name (GUIResource).
foreach(file lang/CaFrench.txt lang/LaSpanish.txt)
    if(NOT EXISTS ${PREFIX}/share/velmcps/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
set(machine "${PREFIX}/etc/xdg/Trevant/Velm Wend MURS CPS.ini")
if(NOT EXISTS "${machine}")
    message(FATAL_ERROR "no machine settings: ${machine}")
endif()
file(READ "${machine}" content)
foreach(expected "InstallPath=\"${PREFIX}/share/velmcps\"" "DefaultLanguage=English"
                 "ShowContextHelp=1" "English\\HelpFileName="
                 "CaFrench\\GUIResource=lang/CaFrench.txt"
                 "LaSpanish\\GUIResource=lang/LaSpanish.txt")
    string(FIND "${content}" "${expected}" at)
    if(at LESS 0)
        message(FATAL_ERROR "machine settings lack ${expected}")
    endif()
endforeach()
