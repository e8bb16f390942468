# What the host answers a user, one row per case: the built fghost (through
# EMULATOR when cross-built) against the applets of the build's lib/ directory,
# with its exit status and what its output and errors must (and must not)
# show. WORK_DIR holds the files the cases write.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures "")

# answer(<case> <status> [OUT regex] [ERR regex] [NOT_OUT regex] [ENV var=value...]
#        [ONE_FILE] ARGS <argument>...): runs fghost with the arguments; with
# ONE_FILE its output and errors go to one file, as a redirected run writes
# them, and OUT is matched against that file.
function(answer name status)
  cmake_parse_arguments(A "ONE_FILE" "OUT;ERR;NOT_OUT" "ENV;ARGS" ${ARGN})
  set(command ${CMAKE_COMMAND} -E env ${A_ENV} ${EMULATOR} ${FGHOST} ${A_ARGS})
  if(A_ONE_FILE)
    set(both ${WORK_DIR}/${name}.txt)
    execute_process(COMMAND ${command} WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE rc
      OUTPUT_FILE ${both} ERROR_FILE ${both})
    file(READ ${both} out)
    set(err "")
  else()
    execute_process(COMMAND ${command} WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE rc
      OUTPUT_VARIABLE out ERROR_VARIABLE err)
  endif()
  # A Windows host writes its lines with CR LF.
  string(REPLACE "\r\n" "\n" out "${out}")
  string(REPLACE "\r\n" "\n" err "${err}")
  set(problems "")
  if(NOT rc STREQUAL status)
    string(APPEND problems " exit status ${rc}, expected ${status};")
  endif()
  if(DEFINED A_OUT AND NOT out MATCHES "${A_OUT}")
    string(APPEND problems " output does not match '${A_OUT}';")
  endif()
  if(DEFINED A_NOT_OUT AND out MATCHES "${A_NOT_OUT}")
    string(APPEND problems " output matches '${A_NOT_OUT}';")
  endif()
  if(DEFINED A_ERR AND NOT err MATCHES "${A_ERR}")
    string(APPEND problems " errors do not match '${A_ERR}';")
  endif()
  if(problems)
    string(SUBSTRING "${out}" 0 2000 out)
    list(JOIN A_ARGS " " shown)
    set(failures "${failures}\n${name} (fghost ${shown}):${problems}\n--- output:\n${out}\n--- errors:\n${err}"
        PARENT_SCOPE)
  endif()
endfunction()

set(usage "usage: fghost \\[--port N\\] \\[--no-defaults\\] APPLET \\[COMMAND\\.\\.\\.\\]\n")
set(bad_port "a port is a number from 0 to 2147483647, not '4294967296'\n${usage}")
set(wqf_rule "\\(a configuration file name contains \"\\.wqf\"\\)")
set(orvalin_file ${WORK_DIR}/orvalin.wqf)
# A ";" would split an argument of answer(): "." stands for it in the patterns.
set(libraries "applets in [^\n]*: Brenmoor Castrel [^\n]* Orvalin. test libraries: TestApplet TestCamera TestCamera1")
set(u32 "an unsigned 32-bit integer, the type of FG_WIDTH")
set(u32_syntax "' is not ${u32} \\(decimal digits, or 0x and hexadecimal digits\\)\n$")
set(u32_range " is outside the range of ${u32} \\(0 to 4294967295\\)\n$")
set(info_codes "info asks the codes every applet answers: 1041 1042 [0-9 ]+ 4608, and the applet's own numbers")

#      case                     status
answer(unknown_name             1 ERR "^get FG_NOSUCH: unknown parameter \\(looked on port 0\\)\n$"
                                  ARGS Orvalin get FG_NOSUCH)
answer(unknown_name_on_port     1 ERR "^get FG_NOSUCH: unknown parameter \\(looked on port 1\\)\n$"
                                  ARGS --port 1 Castrel get FG_NOSUCH)
answer(port_beyond_applet       1 ERR "^get FG_WIDTH: -2070 ErrBadArgument \\(port 1 does not exist: the applet has 1 port\\)\n$"
                                  ARGS --port 1 Kestravel get FG_WIDTH)
answer(port_beyond_two          1 ERR "\\(port 2 does not exist: the applet has 2 ports\\)\n$"
                                  ARGS --port 2 Castrel set FG_WIDTH 512)
answer(xml_port_beyond_applet   1 ERR "^xml: -[0-9]+ [A-Za-z]+ \\(port 1 does not exist: the applet has 1 port\\)\n$"
                                  ARGS Kestravel xml 1)
answer(port_out_of_range        2 ERR "^fghost: ${bad_port}" OUT "^$"
                                  ARGS --port 4294967296 Orvalin get FG_WIDTH)
answer(xml_port_out_of_range    2 ERR "^fghost: ${bad_port}"
                                  ARGS Orvalin xml 4294967296)
answer(xml_takes_the_port       0 OUT "^<\\?xml.*</RegisterDescription>\n0\t0x0000000000000001\t"
                                  ARGS --port 1 Castrel xml events)
answer(help_short               0 OUT "^${usage}.*${libraries}\n$"
                                  NOT_OUT "velk_sim|pentaro|delmora" ERR "^$" ARGS -h)
answer(help_long                0 OUT "^${usage}.*${libraries}\n$"
                                  NOT_OUT "velk_sim|pentaro|delmora" ERR "^$" ARGS --help)
answer(not_an_applet            1 ERR "^cannot load applet: [^\n]*velk_sim[^\n]* is not an applet \\(missing export"
                                  ARGS ${LIB_DIR}/velk_sim${LIB_SUFFIX} list)
answer(get_names_the_constant   0 OUT "^FG_TAPGEOMETRY := 34603536 \\(FG_GEOMETRY_2X_2Y\\)\nFG_TAPGEOMETRY = 34603536 \\(FG_GEOMETRY_2X_2Y\\)\n$"
                                  ARGS Orvalin set FG_TAPGEOMETRY FG_GEOMETRY_2X_2Y get FG_TAPGEOMETRY)
answer(constant_without_enum    1 ERR "^set FG_TIMEOUT: ASYNC_TRIGGER is not a number, and the parameter has no enumeration\n$"
                                  ARGS Castrel set FG_TIMEOUT ASYNC_TRIGGER)
answer(constant_of_another_enum 1 ERR "^set FG_TAPGEOMETRY: ATM_EXTERNAL is not a constant of its enumeration \\(its constants: FG_GEOMETRY_1X_1Y, FG_GEOMETRY_1X_2Y, [^\n]*FG_GEOMETRY_2X_2Y, [^\n]*FG_GEOMETRY_4X_1Y\\)\n$"
                                  ARGS Orvalin set FG_TAPGEOMETRY ATM_EXTERNAL)
# A number outside the parameter's enumeration: the applet's refusal, with the
# constants the enumeration has.
set(enum_applets Castrel Orvalin)
set(enum_parameters FG_LINETRIGGERMODE FG_TRIGGERIN_POLARITY)
set(enum_values 99 7)
set(enum_constants "GRABBER_CONTROLLED, ASYNC_TRIGGER, GRABBER_CONTROLLED_GATED, ASYNC_GATED" "LOW_ACTIVE, HIGH_ACTIVE")
foreach(applet parameter value constants IN ZIP_LISTS enum_applets enum_parameters enum_values enum_constants)
  answer(number_outside_${parameter} 1 ERR "^set ${parameter}: -6000 ErrOutOfRange \\(its constants: ${constants}\\)\n$"
                                  ARGS ${applet} set ${parameter} ${value})
endforeach()
answer(save_for_load            0 OUT "^$" ARGS Orvalin save ${orvalin_file})
file(COPY_FILE ${orvalin_file} ${WORK_DIR}/orvalin.txt)
answer(load_without_wqf         1 ERR "^load: -2076 ErrFileNotFound ${wqf_rule}\n$"
                                  ARGS Orvalin load ${WORK_DIR}/orvalin.txt)
answer(save_without_wqf         1 ERR "^save: -5001 ErrFileIo ${wqf_rule}\n$"
                                  ARGS Orvalin save ${WORK_DIR}/orv.cfg)
answer(order_in_one_file        1 ONE_FILE OUT "FG_WIDTH = [0-9]+\nget FG_NOSUCH: unknown parameter"
                                  ARGS Orvalin get FG_WIDTH get FG_NOSUCH)
answer(list_direct_cq_ids       0 OUT "\tDCQA_[A-Za-z0-9_]+\t2[0-9][0-9][0-9][0-9][0-9][0-9]\n" NOT_OUT "\t-[0-9]"
                                  ENV VELK_ENABLE_DCQA=1 ARGS Orvalin list)

# A value is read by the parameter's type, := shows the value sent, and a
# text that is no such number is refused before anything is sent (the get
# after it does not run).
answer(leading_zero_is_decimal  0 OUT "^FG_WIDTH := 1000\nFG_WIDTH = 1000\n$" ARGS Orvalin set FG_WIDTH 01000 get FG_WIDTH)
answer(hexadecimal              0 OUT "^FG_WIDTH := 1024\nFG_WIDTH = 1024\n$" ARGS Orvalin set FG_WIDTH 0x400 get FG_WIDTH)
answer(untyped_id_hexadecimal   0 OUT "^2000001 := 2048\n2000001 = 2048\n$" ARGS TestApplet set 2000001 0x800 get 2000001)
foreach(value 1000.5 1e3 1000abc 0x)
  string(REGEX REPLACE "([.])" "\\\\\\1" shown "${value}")
  answer(u32_not_a_number_${value} 1 OUT "^$" ERR "^set FG_WIDTH: '${shown}${u32_syntax}"
                                  ARGS Orvalin set FG_WIDTH "${value}" get FG_WIDTH)
endforeach()
foreach(value 4294968320 -4294966272 99999999999999999999)
  answer(u32_out_of_range_${value} 1 OUT "^$" ERR "^set FG_WIDTH: ${value}${u32_range}"
                                  ARGS Orvalin set FG_WIDTH ${value} get FG_WIDTH)
endforeach()
foreach(value -1 18446744073709551616)
  answer(u64_out_of_range_${value} 1 OUT "^$" ERR "^set FG_DEBUGWRITEPIXEL: ${value} is outside the range of an unsigned 64-bit integer, the type of FG_DEBUGWRITEPIXEL \\(0 to 18446744073709551615\\)\n$"
                                  ARGS Orvalin set FG_DEBUGWRITEPIXEL ${value})
endforeach()
answer(double_sent              0 OUT "^FG_PROCESSING_GAIN := 1.5\nFG_PROCESSING_GAIN := 0.1\n$"
                                  ARGS Orvalin set FG_PROCESSING_GAIN 15e-1 set FG_PROCESSING_GAIN .1)
foreach(value abc 0x10 inf 1e " 1")
  answer(double_not_a_number_${value} 1 OUT "^$" ERR "^set FG_PROCESSING_GAIN: '${value}' is not a double, the type of FG_PROCESSING_GAIN \\(decimal digits with an optional fraction and exponent\\)\n$"
                                  ARGS Orvalin set FG_PROCESSING_GAIN "${value}")
endforeach()
answer(double_out_of_range      1 OUT "^$" ERR "^set FG_PROCESSING_GAIN: -1e999 is outside the range of a double, the type of FG_PROCESSING_GAIN \\(finite values\\)\n$"
                                  ARGS Orvalin set FG_PROCESSING_GAIN -1e999)

# Every number of the command line is read as a value is (decimal or 0x, a
# leading zero decimal), each in its own range: an id, a port (--port and
# xml's), an info code. A number out of its range stops fghost before it
# does anything. get and set print the name of a parameter given by its id,
# and an id with no name as given.
set(bad_id "^fghost: a parameter id is a number from 1 to 2147483647, not '")
answer(id_leading_zero_decimal  0 OUT "^FG_WIDTH = [0-9]+\n$" ARGS Orvalin get 0100)
answer(id_set_names_it          0 OUT "^FG_WIDTH := 1000\nFG_WIDTH := 1024\nFG_TAPGEOMETRY := 34603536 \\(FG_GEOMETRY_2X_2Y\\)\n$"
                                  ARGS Orvalin set 100 1000 set 0100 1024 set FG_TAPGEOMETRY FG_GEOMETRY_2X_2Y)
answer(id_hexadecimal           0 OUT "^FG_WIDTH := 512\nFG_WIDTH = 512\n$" ARGS Orvalin set 0x64 512 get 0x64)
answer(id_without_name          0 OUT "^02000001 := 2048\n2000001 = 2048\n$"
                                  ARGS TestApplet set 02000001 0x800 get 2000001)
answer(id_direct_cq_name        0 OUT "^DCQA_[A-Za-z0-9_]+_AppletUid = [0-9a-f-]+\n$"
                                  ENV VELK_ENABLE_DCQA=1 ARGS Orvalin get 2000106)
answer(id_over_32_bits          2 OUT "^$" ERR "${bad_id}4294967396'\n${usage}"
                                  ARGS Orvalin save ${WORK_DIR}/id.wqf set 4294967396 512)
if(EXISTS ${WORK_DIR}/id.wqf)
  string(APPEND failures "\nid_over_32_bits: the save ran before the usage error")
endif()
foreach(id -1 0 -4294967196)
  answer(id_out_of_range_${id}  2 OUT "^$" ERR "${bad_id}${id}'\n${usage}" ARGS Orvalin get ${id})
endforeach()
answer(port_leading_zero        1 ERR "^get FG_WIDTH: -2070 ErrBadArgument \\(port 10 does not exist: the applet has 2 ports\\)\n$"
                                  ARGS --port 010 Castrel get FG_WIDTH)
answer(port_hexadecimal         0 OUT "^FG_WIDTH = [0-9]+\n$" ARGS --port 0x1 Castrel get FG_WIDTH)
answer(port_negative            2 OUT "^$" ERR "^fghost: a port is a number from 0 to 2147483647, not '-1'\n${usage}"
                                  ARGS --port -1 Orvalin get FG_WIDTH)
answer(xml_port_leading_zero    1 ERR "^xml: -[0-9]+ [A-Za-z]+ \\(port 10 does not exist: the applet has 2 ports\\)\n$"
                                  ARGS Castrel xml 010)
answer(xml_port_hexadecimal     0 OUT "^<\\?xml.*</RegisterDescription>\n$" ARGS Castrel xml 0x1)
answer(xml_port_negative        2 OUT "^$" ERR "^fghost: a port is a number from 0 to 2147483647, not '-1'\n${usage}"
                                  ARGS Orvalin xml -1)
answer(info_leading_zero        0 OUT "^info 4176 = 0 text=Orvalin\ninfo 4176 = 0 text=Orvalin\n$"
                                  ARGS Orvalin info 04176 info 0x1050)
# A refusal names the code as read, as an answer does.
set(codes_given 010 0x10 -010)
set(codes_read 10 16 -10)
foreach(given read IN ZIP_LISTS codes_given codes_read)
  answer(info_refused_${given}  1 ERR "^info ${read}: -2130 ErrNotSupported \\(${info_codes}" ARGS Orvalin info ${given})
endforeach()
foreach(code 4294967296 -2147483649)
  answer(info_out_of_range_${code} 2 OUT "^$"
                                  ERR "^fghost: an info CODE is a number from -2147483648 to 2147483647, not '${code}'\n${usage}"
                                  ARGS Orvalin get FG_WIDTH info ${code})
endforeach()

# The applet's code with the reason where fghost can tell it.
answer(read_only                1 ERR "^set FG_HAP_FILE: -12 ErrUnavailable \\(FG_HAP_FILE is read-only\\)\n$"
                                  ARGS Orvalin set FG_HAP_FILE x)
answer(register_without_dra     1 ERR "^get 1000016: -2070 ErrBadArgument \\(ids 1000001 to 2000000 are registers: they need VELK_ENABLE_DRA=1\\)\n$"
                                  ARGS Orvalin get 1000016)
answer(save_castrel_file        0 ARGS Castrel save ${WORK_DIR}/castrel.wqf)
answer(load_another_applets     1 ERR "^load: -5000 ErrConfigMismatch \\(the file's header says it is Castrel's, not Orvalin's\\)\n$"
                                  ARGS Orvalin load ${WORK_DIR}/castrel.wqf)
# A header whose Typ has no quotes: a load reads the ";" and the line end as
# part of the name, whichever applet it names.
file(READ ${orvalin_file} header)
foreach(owner Orvalin Castrel)
  string(REPLACE "Typ='Orvalin'" "Typ=${owner}" unquoted "${header}")
  file(WRITE ${WORK_DIR}/unquoted_${owner}.wqf "${unquoted}")
  answer(load_unquoted_${owner} 1 ERR "^load: -5000 ErrConfigMismatch \\(the file's header gives Typ without quotes \\(Typ=${owner}.\\): a load of Orvalin's files wants Typ='Orvalin'\\)\n$"
                                  ARGS Orvalin load ${WORK_DIR}/unquoted_${owner}.wqf)
endforeach()
# A quoted Typ runs to the line's last apostrophe, as a load reads it.
string(REPLACE "Typ='Orvalin'" "Typ='Orv'alin'" apostrophe "${header}")
file(WRITE ${WORK_DIR}/apostrophe.wqf "${apostrophe}")
answer(load_quoted_apostrophe   1 ERR "^load: -5000 ErrConfigMismatch \\(the file's header says it is Orv'alin's, not Orvalin's\\)\n$"
                                  ARGS Orvalin load ${WORK_DIR}/apostrophe.wqf)
# A file that is no configuration of the applet: what its load trips over,
# read as a load reads it, byte for byte (file(READ) gives the lines with LF).
file(READ ${WORK_DIR}/castrel.wqf castrel)
string(ASCII 13 cr)
string(REPLACE "\n" "${cr}" lone_cr "${castrel}")
file(WRITE ${WORK_DIR}/lone_cr.wqf "${lone_cr}")
answer(load_lone_cr_ends        1 ERR "^load: -5000 ErrConfigMismatch \\(the file's header says it is Castrel's, not Orvalin's\\)\n$"
                                  ARGS Orvalin load ${WORK_DIR}/lone_cr.wqf)
string(ASCII 127 69 76 70 2 1 1 255 9 binary)
string(FIND "${castrel}" "AktivePort=" in_header)
string(FIND "${castrel}" "\nFG_TAPGEOMETRY=" in_port)
string(FIND "${castrel}" "[Port B]" port_b)
math(EXPR in_header "${in_header} + 6")
math(EXPR in_port "${in_port} + 4")
# (The texts hold ";": each is written on its own, not passed in a list.)
string(SUBSTRING "${castrel}" 0 ${in_header} cut)
file(WRITE ${WORK_DIR}/cut_in_header.wqf "${cut}")
string(SUBSTRING "${castrel}" 0 ${in_port} cut)
file(WRITE ${WORK_DIR}/cut_in_port.wqf "${cut}")
string(SUBSTRING "${castrel}" 0 ${port_b} cut)
file(WRITE ${WORK_DIR}/cut_before_port_b.wqf "${cut}")
file(WRITE ${WORK_DIR}/text.wqf "hello\r\nworld\r\n")
file(WRITE ${WORK_DIR}/empty.wqf "")
file(WRITE ${WORK_DIR}/binary.wqf "${binary}\nELF")
set(no_header "the file has no \\[Kamerasektion\\] header: its first line is")
set(foreign_names text empty binary cut_in_header cut_in_port cut_before_port_b)
set(foreign_notes "${no_header} 'hello'" "the file is empty" "${no_header} '\\\\x7fELF\\\\x02\\\\x01\\\\x01\\\\xff\\\\x09'"
    "the file lacks AktivePort in \\[Kamerasektion\\], a key Castrel saves"
    "the file lacks FG_TAPGEOMETRY in \\[Port A\\] and [0-9]+ more keys Castrel saves"
    "the file lacks \\[Port B\\], a section Castrel saves")
foreach(name note IN ZIP_LISTS foreign_names foreign_notes)
  answer(load_${name}           1 ERR "^load: -5000 ErrConfigMismatch \\(${note}\\)\n$"
                                  ARGS Castrel load ${WORK_DIR}/${name}.wqf)
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR}/directory.wqf)
answer(save_into_directory      1 ERR "^save: -5001 ErrFileIo \\([^\n]*/directory\\.wqf is a directory\\)\n$"
                                  ARGS Orvalin save ${WORK_DIR}/directory.wqf)
answer(load_from_directory      1 ERR "^load: -2076 ErrFileNotFound \\([^\n]*/directory\\.wqf is a directory\\)\n$"
                                  ARGS Orvalin load ${WORK_DIR}/directory.wqf)
answer(save_missing_directory   1 ERR "^save: -5001 ErrFileIo \\(the directory [^\n]*/nodir does not exist\\)\n$"
                                  ARGS Orvalin save ${WORK_DIR}/nodir/a.wqf)
answer(info_by_name             1 ERR "^info 4352: -2070 ErrBadArgument \\(4352 looks a constant up by its name, which info does not pass: a host asks Info\\(4352, 0, 0, \"NAME\", &value\\)[^\n]*. ${info_codes}[^\n]*\\)\n$"
                                  ARGS Orvalin info 4352)
answer(info_unknown_code        1 ERR "^info 9999: -2130 ErrNotSupported \\(${info_codes}[^\n]*\\)\n$" ARGS Orvalin info 9999)
# An id that neither the port's tree nor the applet's list has, registers
# included while register access is on.
answer(id_unknown               1 ERR "^get 999: -2070 ErrBadArgument \\(no parameter has id 999 on port 0\\)\n$"
                                  ARGS Orvalin get 999)
answer(id_unknown_on_port       1 ERR "^set 0x3e7: -2070 ErrBadArgument \\(no parameter has id 999 on port 1\\)\n$"
                                  ARGS --port 1 Castrel set 0x3e7 1)
answer(id_unknown_register      1 OUT "^DRA_[A-Za-z]+ = [0-9]+\n$"
                                  ERR "^get 1999999: -2070 ErrBadArgument \\(no parameter has id 1999999 on port 0\\)\n$"
                                  ENV VELK_ENABLE_DRA=1 ARGS Orvalin get 1000016 get 1999999)
# A value the applet finds out of range: the range the parameter's node
# gives, signed or not, 32 or 64 bits or a double, with its step where it
# has one beyond 1 (a double's is not enforced), as the tree stands then:
# FG_XOFFSET's largest follows FG_WIDTH.
set(range_parameters FG_WIDTH FG_HEIGHT FG_DEBUGWRITEPIXEL FG_PROCESSING_OFFSET FG_TRIGGERIN_DEBOUNCE)
set(range_values 0xFFFFFFFF 99999 0xFFFFFFFFFFFFFFFF -2 5)
set(range_texts "8 to 16384 in steps of 4" "4 to 65535" "0 to 144115188075855871" "-1 to 1" "0\\.048 to 1\\.512")
foreach(parameter value range IN ZIP_LISTS range_parameters range_values range_texts)
  answer(range_${parameter}     1 ERR "^set ${parameter}: -6000 ErrOutOfRange \\(${parameter} takes ${range}\\)\n$"
                                  ARGS Orvalin set ${parameter} ${value})
endforeach()
answer(range_signed_32_bits     1 ERR "^set FG_DIGIO_OUTPUT: -6000 ErrOutOfRange \\(FG_DIGIO_OUTPUT takes -1 to 3\\)\n$"
                                  ARGS Castrel set FG_DIGIO_OUTPUT 7)
# A value off the parameter's step: the same range note.
set(step_parameters FG_WIDTH FG_XOFFSET)
set(step_values 1001 3)
set(step_texts "8 to 49140" "0 to [0-9]+")
foreach(parameter value range IN ZIP_LISTS step_parameters step_values step_texts)
  answer(step_${parameter}      1 ERR "^set ${parameter}: -7080 ErrAlignment \\(${parameter} takes ${range} in steps of 4\\)\n$"
                                  ARGS Castrel set ${parameter} ${value})
endforeach()
answer(range_as_the_tree_stands 1 OUT "^FG_WIDTH := 64\n$"
                                  ERR "^set FG_XOFFSET: -6000 ErrOutOfRange \\(FG_XOFFSET takes 0 to 16320 in steps of 4\\)\n$"
                                  ARGS Orvalin set FG_WIDTH 64 set FG_XOFFSET 99999)
answer(design_not_found         1 ERR "^Std_entry: -100 ErrAppletLoad \\(design file Orvalin.hap not found: [^\n]*. looked in [^\n]*/nohap, [^\n]+\\)\n$"
                                  ENV __VELK_FORCE_EXTERNAL_HAP=1 VELK_HAP_PATH=${WORK_DIR}/nohap ARGS Orvalin list)
answer(applet_name_case         1 OUT "^$" ERR "^cannot load applet: no library orvalin${LIB_SUFFIX} in [^\n]* \\(names are case-sensitive\\). ${libraries}\n$"
                                  ARGS orvalin list)

# A usage error anywhere on the command line stops fghost before it does
# anything: no file written, nothing printed but the error and the usage.
answer(usage_after_save         2 OUT "^$" ERR "^fghost: unknown command 'frobnicate'\n${usage}"
                                  ARGS Orvalin save ${WORK_DIR}/usage.wqf frobnicate)
if(EXISTS ${WORK_DIR}/usage.wqf)
  string(APPEND failures "\nusage_after_save: the save ran before the usage error")
endif()
answer(usage_after_xml          2 OUT "^$" ERR "^fghost: unknown command 'abc'\n${usage}" ARGS Orvalin xml abc)
# A command short of its operands says which are missing.
set(incomplete_commands get info save load set "set FG_WIDTH")
set(incomplete_errors "get takes NAME\\|ID, which is" "info takes CODE, which is" "save takes FILE, which is"
    "load takes FILE, which is" "set takes NAME\\|ID VALUE, which are" "set takes NAME\\|ID VALUE: VALUE is")
foreach(command error IN ZIP_LISTS incomplete_commands incomplete_errors)
  separate_arguments(operands UNIX_COMMAND "${command}")
  string(MAKE_C_IDENTIFIER "${command}" shown)
  answer(usage_incomplete_${shown} 2 OUT "^$" ERR "^fghost: ${error} missing\n${usage}"
                                  ARGS Orvalin get FG_WIDTH ${operands})
endforeach()
answer(usage_port_incomplete    2 OUT "^$" ERR "^fghost: --port takes N, which is missing\n${usage}" ARGS --port)
answer(usage_unknown_option     2 OUT "^$" ERR "^fghost: unknown option '--bogus'\n${usage}" ARGS --bogus Orvalin list)
answer(usage_no_applet          2 OUT "^$" ERR "^fghost: APPLET is missing\n${usage}")
answer(usage_options_no_applet  2 OUT "^$" ERR "^fghost: APPLET is missing\n${usage}" ARGS --port 1)
# Options come before the applet: one among the commands is named, not run.
foreach(option --port --no-defaults --bogus)
  answer(usage_option_after_applet${option} 2 OUT "^$"
                                  ERR "^fghost: options come before the applet: '${option}' follows Orvalin\n${usage}"
                                  ARGS Orvalin get FG_WIDTH ${option} 1)
endforeach()
# Help is answered wherever it stands, before anything else is read or run:
# no usage error, no file written.
set(help_lines "Castrel --help" "Orvalin get FG_WIDTH -h 1" "--port -h Orvalin"
    "Orvalin save help.wqf frobnicate --help")
foreach(line IN LISTS help_lines)
  separate_arguments(arguments UNIX_COMMAND "${line}")
  string(MAKE_C_IDENTIFIER "${line}" shown)
  answer(help_anywhere_${shown} 0 OUT "^${usage}.*${libraries}\n$" ERR "^$" ARGS ${arguments})
endforeach()
if(EXISTS ${WORK_DIR}/help.wqf)
  string(APPEND failures "\nhelp_anywhere: the save ran beside the help")
endif()
# Commands are optional: the applet alone is opened and closed.
answer(applet_alone             0 OUT "^$" ERR "^$" ARGS Orvalin)
answer(usage_info_code          2 OUT "^$" ERR "^fghost: an info CODE is a number from -2147483648 to 2147483647, not 'abc'\n${usage}"
                                  ARGS Orvalin get FG_WIDTH info abc)
answer(usage_before_applet      2 OUT "^$" ERR "^fghost: unknown command 'frobnicate'\n${usage}" ARGS orvalin frobnicate)

if(failures)
  message(FATAL_ERROR "fghost answered otherwise:${failures}")
endif()
