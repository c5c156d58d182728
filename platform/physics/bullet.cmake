# Rigid-body physics for platform/physics, through Debian's libbullet-dev.
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
target_link_libraries(platform PUBLIC PkgConfig::BULLET)
