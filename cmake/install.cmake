# `cmake --install BUILD --prefix DIR` lays out a game that runs from anywhere: the game and the driver in DIR/bin,
# the baked content in DIR/share/glintbay, where the executables look for it when no content folder is beside them.
# ./run.sh builds the game alone, so the driver goes in only when it was built.
install(TARGETS glintbay RUNTIME DESTINATION bin)
install(TARGETS glintbay-drive RUNTIME DESTINATION bin OPTIONAL)
# The game reads its atlases' texel files; the PNGs beside them are for people to look at.
install(DIRECTORY ${GLINTBAY_CONTENT_OUTPUT}/ DESTINATION share/glintbay REGEX "/atlases/.*\\.png$" EXCLUDE)
