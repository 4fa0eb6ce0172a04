# Puts the page together in one file: the template with its style, the worker's script, the
# page's script and the core (its WebAssembly inside) written into it.
# cmake -DWEB_DIR=web -DCORE=quadcore.js -DOUTPUT=quadcards.html -P assemble.cmake
file(READ ${WEB_DIR}/quadcards.html page)
set(STYLE_FILE ${WEB_DIR}/page.css)
set(WORKER_FILE ${WEB_DIR}/worker.js)
set(PAGE_FILE ${WEB_DIR}/page.js)
set(CORE_FILE ${CORE})
# The core last, so that nothing inside it is taken for a place of another part.
foreach(marker STYLE WORKER PAGE CORE)
  file(READ ${${marker}_FILE} text)
  # A script that held "</script" would end its element early.
  string(FIND "${text}" "</script" closing)
  if(NOT closing EQUAL -1)
    message(FATAL_ERROR "${${marker}_FILE} holds </script and cannot be written into the page")
  endif()
  string(REPLACE "/*@${marker}@*/" "${text}" page "${page}")
endforeach()
file(WRITE ${OUTPUT} "${page}")
