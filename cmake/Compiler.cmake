set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
add_compile_definitions(QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

if(PELMORA_WERROR)
    add_compile_options(-Werror)
endif()

if(PELMORA_SANITIZERS)
    add_compile_options(-O1 -g1 -fno-omit-frame-pointer -fsanitize=${PELMORA_SANITIZERS} -fno-sanitize-recover=all)
    # The instrumentation makes GCC doubt every std::optional.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${PELMORA_SANITIZERS})
endif()
