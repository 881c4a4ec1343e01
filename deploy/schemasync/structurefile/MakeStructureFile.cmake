# Writes the structure file of the schema: a database made from the schema scripts, unloaded by
# "SchemaSync /EXT" in a work folder whose vestra.ini names it. Variables: MAKE_DATABASE, SCHEMASYNC,
# DB_FOLDER, WORK, OUTPUT.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
# Under the sanitizers a leak inside the Firebird client would fail both programs: leaks are not looked for.
set(ENV{ASAN_OPTIONS} detect_leaks=0)
execute_process(COMMAND ${MAKE_DATABASE} ${WORK}/reference.fdb ${DB_FOLDER} RESULT_VARIABLE made)
if(NOT made EQUAL 0)
  message(FATAL_ERROR "The schema database for the structure file could not be made")
endif()
file(WRITE ${WORK}/vestra.ini "[DBPARAMS]\r\nDBNAME=${WORK}/reference.fdb\r\nUSER=SYSDBA\r\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${SCHEMASYNC} /EXT /AUTO
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE unloaded OUTPUT_QUIET ERROR_QUIET)
if(NOT unloaded EQUAL 0 OR NOT EXISTS ${WORK}/GDBData.dat)
  message(FATAL_ERROR "SchemaSync /EXT did not write the structure file")
endif()
file(COPY_FILE ${WORK}/GDBData.dat ${OUTPUT})
file(REMOVE_RECURSE ${WORK})
