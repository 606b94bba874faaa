# The packages behind these are listed in scripts/packages.txt.

find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Svg)
find_package(Threads REQUIRED)

set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(FFTW REQUIRED IMPORTED_TARGET fftw3f)
pkg_check_modules(PortAudio REQUIRED IMPORTED_TARGET portaudio-2.0)

find_path(QWT_INCLUDE_DIR qwt_wheel.h PATH_SUFFIXES qwt REQUIRED)
find_library(QWT_LIBRARY qwt-qt5 REQUIRED)
add_library(Qwt::Qwt UNKNOWN IMPORTED)
set_target_properties(Qwt::Qwt PROPERTIES
    IMPORTED_LOCATION ${QWT_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${QWT_INCLUDE_DIR}
    INTERFACE_LINK_LIBRARIES Qt5::Widgets)

if(BUILD_TESTING)
    find_package(Qt5 5.15 REQUIRED COMPONENTS Test)
    find_package(GTest REQUIRED)
endif()
