# Run by `cmake --install`: writes one program's desktop entry now that the prefix is known, and
# installs it. The caller sets KRV_PROGRAM, KRV_NAME, KRV_COMMENT, KRV_CATEGORIES, KRV_ICON_FILE,
# KRV_TEMPLATE and KRV_WORK_DIR.
set(KRV_BIN_DIR "${CMAKE_INSTALL_PREFIX}/bin")
set(KRV_ICON "${CMAKE_INSTALL_PREFIX}/${KRV_ICON_FILE}")
# An entry per prefix, so that two installs into different prefixes at once do not mix.
string(MD5 prefixKey "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entry "${KRV_WORK_DIR}/${prefixKey}/${KRV_PROGRAM}.desktop")
configure_file("${KRV_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${entry}")
