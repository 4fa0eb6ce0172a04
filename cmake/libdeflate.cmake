# quadcards_deflate: libdeflate, which packs the PDF's streams and the documents' zip. Natively
# Debian's library; in the page the same version compiled from Debian's source package, which
# scripts/build-web fetches (scripts/debian-source), so that both pack the same bytes alike.
add_library(quadcards_deflate INTERFACE)
if(EMSCRIPTEN)
  enable_language(C)
  set(QUADCARDS_LIBDEFLATE_SOURCE "${CMAKE_BINARY_DIR}/debian-source/libdeflate" CACHE PATH
      "Debian's source of libdeflate, unpacked")
  if(NOT EXISTS "${QUADCARDS_LIBDEFLATE_SOURCE}/libdeflate.h")
    message(FATAL_ERROR "libdeflate's source is not in ${QUADCARDS_LIBDEFLATE_SOURCE}: "
                        "scripts/build-web fetches it with scripts/debian-source")
  endif()
  # Only what packs: deflate, CRC-32 and the allocator; the processor-specific files compile to
  # nothing in WebAssembly.
  add_library(quadcards_libdeflate STATIC
    ${QUADCARDS_LIBDEFLATE_SOURCE}/lib/deflate_compress.c
    ${QUADCARDS_LIBDEFLATE_SOURCE}/lib/crc32.c
    ${QUADCARDS_LIBDEFLATE_SOURCE}/lib/utils.c)
  target_include_directories(quadcards_libdeflate SYSTEM PUBLIC ${QUADCARDS_LIBDEFLATE_SOURCE})
  target_compile_options(quadcards_libdeflate PRIVATE -O2)
  target_link_libraries(quadcards_deflate INTERFACE quadcards_libdeflate)
else()
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(LIBDEFLATE REQUIRED IMPORTED_TARGET libdeflate)
  target_link_libraries(quadcards_deflate INTERFACE PkgConfig::LIBDEFLATE)
endif()
