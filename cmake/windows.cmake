# The Windows program and the helper programs the end-to-end tests run under Wine.
enable_language(RC)

# Static C++ runtime: the exe imports only Windows' own DLLs.
set(STATIC_RUNTIME -static -static-libgcc -static-libstdc++)
target_compile_definitions(brennock_core PUBLIC WINVER=0x0501 _WIN32_WINNT=0x0501 _WIN32_IE=0x0501)

# The icon is drawn by a script at build time.
find_program(PYTHON3 NAMES python3 REQUIRED)
set(ICON_FILE ${CMAKE_BINARY_DIR}/generated/brennock.ico)
add_custom_command(OUTPUT ${ICON_FILE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND ${PYTHON3} ${CMAKE_SOURCE_DIR}/scripts/make_icon.py ${ICON_FILE}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/make_icon.py
    COMMENT "Drawing brennock.ico")
add_custom_target(brennock_icon DEPENDS ${ICON_FILE})

# The version and the caption, from project(): brennock_version.h for the
# resources, the Windows code and the start-up timer.
set(BRENNOCK_VERSION_NUMBERS "")
foreach(part MAJOR MINOR PATCH TWEAK)
    set(number "${PROJECT_VERSION_${part}}")
    if(number STREQUAL "")
        set(number 0)
    endif()
    list(APPEND BRENNOCK_VERSION_NUMBERS ${number})
endforeach()
list(JOIN BRENNOCK_VERSION_NUMBERS ", " BRENNOCK_VERSION_NUMBERS)
set(VERSION_HEADER ${CMAKE_BINARY_DIR}/generated/brennock_version.h)
configure_file(cmake/version.h.in ${VERSION_HEADER} @ONLY)

file(GLOB APP_SOURCES CONFIGURE_DEPENDS src/*/win32_*.cpp)
add_executable(brennock WIN32 ${APP_SOURCES} resources/brennock.rc)
target_include_directories(brennock PRIVATE src ${CMAKE_BINARY_DIR}/generated)
target_link_libraries(brennock PRIVATE brennock_core comctl32 shell32 ${STATIC_RUNTIME} -s)
add_dependencies(brennock brennock_icon)
set_target_properties(brennock PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set_property(SOURCE resources/brennock.rc APPEND PROPERTY OBJECT_DEPENDS
             ${ICON_FILE} ${CMAKE_SOURCE_DIR}/src/form/resource.h ${VERSION_HEADER})
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -I${CMAKE_SOURCE_DIR}/src -I${CMAKE_BINARY_DIR}/generated")

# Console helpers for the end-to-end tests and the benchmarks: each
# tests/e2e/tools/NAME.cpp and bench/tools/NAME.cpp becomes tools/NAME.exe.
file(GLOB E2E_TOOLS CONFIGURE_DEPENDS tests/e2e/tools/*.cpp bench/tools/*.cpp)
foreach(tool ${E2E_TOOLS})
    get_filename_component(name ${tool} NAME_WE)
    add_executable(${name} ${tool})
    target_include_directories(${name} PRIVATE src ${CMAKE_BINARY_DIR}/generated)
    target_link_libraries(${name} PRIVATE comctl32 ${STATIC_RUNTIME})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
endforeach()

# A zip a Windows user can unpack and run: brennock.exe and a short README
# with Windows line ends.
configure_file(resources/README-windows.txt ${CMAKE_BINARY_DIR}/release/brennock/README.txt
               @ONLY NEWLINE_STYLE CRLF)
add_custom_target(release
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:brennock> ${CMAKE_BINARY_DIR}/release/brennock/
    COMMAND ${CMAKE_COMMAND} -E chdir ${CMAKE_BINARY_DIR}/release
            ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/brennock-${PROJECT_VERSION}.zip --format=zip brennock
    DEPENDS brennock
    COMMENT "Packing brennock-${PROJECT_VERSION}.zip")
