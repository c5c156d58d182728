# Ogg Vorbis decoding for platform/audio, through Debian's libvorbis-dev
# (libvorbisfile).
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
target_link_libraries(platform PUBLIC PkgConfig::VORBISFILE)
