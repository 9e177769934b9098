# Run by `cmake --install`: writes one program's desktop entry now that the prefix is known, and
# installs it. The caller sets KRV_PROGRAM, KRV_DESKTOP_ID, KRV_NAME, KRV_GENERIC_NAME, KRV_COMMENT,
# KRV_CATEGORIES, KRV_KEYWORDS, KRV_TEMPLATE and KRV_WORK_DIR.

# The program's path as a quoted Exec argument, whatever the prefix holds: within the quotes a
# backslash, quote, backquote or dollar takes a backslash; then, as the entry's string values
# are unescaped first, every backslash is doubled; a percent sign is doubled so that it is no
# field code.
set(KRV_EXEC_PATH "${CMAKE_INSTALL_PREFIX}/bin/${KRV_PROGRAM}")
foreach(special "\\" "\"" "`" "\$")
  string(REPLACE "${special}" "\\${special}" KRV_EXEC_PATH "${KRV_EXEC_PATH}")
endforeach()
string(REPLACE "\\" "\\\\" KRV_EXEC_PATH "${KRV_EXEC_PATH}")
string(REPLACE "%" "%%" KRV_EXEC_PATH "${KRV_EXEC_PATH}")
# An entry per prefix, so that two installs into different prefixes at once do not mix.
string(MD5 prefixKey "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(entry "${KRV_WORK_DIR}/${prefixKey}/${KRV_DESKTOP_ID}.desktop")
configure_file("${KRV_TEMPLATE}" "${entry}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${entry}")
