# Run by CPack on the staged files, just before it packs them: strips the
# program as Debian's own packaging does, symbols and also the compiler's
# version strings (.comment), which nothing reads at run time.
set(program "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_BUBBLE_PROGRAM}")
execute_process(COMMAND "${CPACK_BUBBLE_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "stripping ${program} failed")
endif()
