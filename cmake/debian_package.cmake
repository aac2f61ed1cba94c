# Run by CPack on the staged files, just before it packs them: what the
# Debian package has beyond a plain install, and what Debian's own packaging
# would do to the files.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  # CPack's source package would pack the working tree as it lies, build
  # folders and all; the release's tarball is a commit's.
  message(FATAL_ERROR "CPack makes the Debian package alone; the source tarball is scripts/package --source's")
endif()
set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN} failed")
  endif()
endfunction()

# Stripped as Debian strips, of its symbols and also of the compiler's
# version strings (.comment), which nothing reads at run time.
run("${CPACK_BUBBLE_STRIP}" --remove-section=.comment --remove-section=.note "${stage}/${CPACK_BUBBLE_PROGRAM}")

# The copyright in Debian's machine-readable form in place of the plain
# licence (which scripts/package's build leaves out, and a build that
# installs it, such as the one the package test packs, loses here), and the
# changelog in Debian's; the changelog, the other documents and the manual
# page compressed, without a time stamp in the gzip header, so that the same
# sources give the same package.
set(docdir "${stage}/${CPACK_BUBBLE_DOCDIR}")
file(REMOVE "${docdir}/LICENSE")
file(COPY ${CPACK_BUBBLE_DEBIAN_FILES} DESTINATION "${docdir}")
file(GLOB documents "${docdir}/*")
list(REMOVE_ITEM documents "${docdir}/copyright")
run(gzip -9 -n -f ${documents} "${stage}/${CPACK_BUBBLE_MANPAGE}")

# Whatever the umask of whoever installs or packages it: directories and the
# program 0755, every other file 0644.
run(chmod -R u=rwX,go=rX "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
