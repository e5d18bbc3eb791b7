# Reads the library's symbols: the desktop host's developer entries and the developer tools'
# classes and requests (as their mangled, length-prefixed names) are looked for among all its
# symbols; what it exports must be the host's entry points alone.
execute_process(COMMAND nm --defined-only "${LIBRARY}" OUTPUT_VARIABLE symbols RESULT_VARIABLE listed)
execute_process(COMMAND nm -D --defined-only --format=just-symbols "${LIBRARY}" OUTPUT_VARIABLE exported
  RESULT_VARIABLE listed_exports)
if(NOT listed EQUAL 0 OR NOT listed_exports EQUAL 0)
  message(FATAL_ERROR "cannot list the symbols of ${LIBRARY}")
endif()
string(REGEX REPLACE "\n$" "" exported "${exported}")
string(REPLACE "\n" ";" exported "${exported}")
list(FILTER exported EXCLUDE REGEX "^(Java_com_mq_zirq_.*|JNI_OnLoad|JNI_OnUnload)$")
if(exported)
  list(LENGTH exported count)
  list(SUBLIST exported 0 5 some)
  message(FATAL_ERROR "the library exports ${count} symbols beyond the host's entry points, such as ${some}")
endif()
set(developer_names
  Java_com_mq_zirq_DesktopHost_nativeSetEndpoint
  Java_com_mq_zirq_DesktopHost_nativeSetDeveloperTool
  9DemoLayer
  11BTDemoLayer
  16BattleDebugLayer
  15ServerListScene
  20CustomerServiceScene
  10DebugLayer
  18sendCSLoginRequest
  22sendBattleDebugRequest
  22encodeCSLoginProtoData
  24encodeBattleDebugRequest)
foreach(name IN LISTS developer_names)
  string(FIND "${symbols}" "${name}" found)
  if(TOOLS AND found EQUAL -1)
    message(FATAL_ERROR "a developer build lacks ${name}")
  elseif(NOT TOOLS AND NOT found EQUAL -1)
    message(FATAL_ERROR "a build without developer tools has ${name}")
  endif()
endforeach()
