# What the engine links on the desktop, made for the browser build: pugixml's interface over our own
# small XML reader (the system's pugixml is compiled for the host machine), and stb_image compiled from
# a copy of its header in a folder of its own (adding /usr/include would pull the host's C headers in).
set(VERDANIA_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})

add_library(verdania_web_compat STATIC ${VERDANIA_WEB_DIR}/compat/StdCompat.cpp)
target_include_directories(verdania_web_compat PUBLIC ${VERDANIA_ROOT})
# The C++ library of the browser build lacks floating-point to_chars/from_chars and bit_cast: every
# translation unit gets them from the compat header.
target_compile_options(verdania_web_compat PUBLIC "SHELL:-include ${VERDANIA_WEB_DIR}/compat/StdCompat.h")

add_library(verdania_web_xml STATIC ${VERDANIA_WEB_DIR}/xml/pugixml.cpp)
target_include_directories(verdania_web_xml PUBLIC ${VERDANIA_WEB_DIR}/xml)
target_link_libraries(verdania_web_xml PUBLIC verdania_web_compat)
add_library(pugixml::pugixml ALIAS verdania_web_xml)

set(VERDANIA_STB_SOURCE /usr/include/stb)
set(VERDANIA_WEB_STB ${CMAKE_BINARY_DIR}/stb-include)
foreach(header stb_image.h stb_truetype.h)
    if(NOT EXISTS ${VERDANIA_STB_SOURCE}/${header})
        message(FATAL_ERROR "${VERDANIA_STB_SOURCE}/${header} is missing (Debian package libstb-dev)")
    endif()
    configure_file(${VERDANIA_STB_SOURCE}/${header} ${VERDANIA_WEB_STB}/stb/${header} COPYONLY)
endforeach()
add_library(verdania_web_stb STATIC ${VERDANIA_WEB_DIR}/StbImplementation.cpp)
target_include_directories(verdania_web_stb SYSTEM PUBLIC ${VERDANIA_WEB_STB})
add_library(PkgConfig::STB ALIAS verdania_web_stb)
