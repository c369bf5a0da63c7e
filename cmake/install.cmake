# `cmake --install BUILD --prefix DIR` lays out a game that runs from anywhere: the game and the driver in DIR/bin,
# the baked content in DIR/share/glintbay, where the executables look for it when no content folder is beside them.
install(TARGETS glintbay glintbay-drive RUNTIME DESTINATION bin)
# The game reads its atlases' texel files; the PNGs beside them are for people to look at.
install(DIRECTORY ${GLINTBAY_CONTENT_OUTPUT}/ DESTINATION share/glintbay REGEX "/atlases/.*\\.png$" EXCLUDE)
