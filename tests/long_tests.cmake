# The tests that take longest, with about how many seconds each took in the
# normal build at `ctest -j 8` on an 8-core machine. ctest starts the
# costliest first, so the suite's last minutes are not spent waiting on one
# long test that happened to start late (on a fresh build there is no
# record of earlier runs to order them by). Read by ctest once the tests of
# each folder are known; a name no test has is passed over.
set(long_tests
    "BoundedWait.GoesOnWhileTheTestsProcessesWork" 111
    "EachCall/PlayerEndCallFailing.EndsWellOrFailsWithEveryFileAsItWasOrSaid/Exchanged" 73
    "EachCall/PlayerSweep.EndsWellOrLeavesEveryFileAsItWas/ThePicturesFolderReplacedByALink" 71
    "PlayerHeld.AChangeAtTheMomentThatDecidesIsJudgedByWhatThePlayerHolds" 69
    "PlayerCommand.UnderAMemoryLimitARunWritesItsPictureOrSaysMemoryRanOut" 65
    "EachCall/PlayerSweep.EndsWellOrLeavesEveryFileAsItWas/TheLogsNameTakenByARename_NoExchangeNoLinks" 65
    "EachCall/PlayerEndRaced.AnotherProgramsFileIsNeverLostUnsaid/NoExchange" 65
    "PlayerCommand.TwoPlayersAtOnceLeaveThePairOfOneRun" 59
    "EachCall/PlayerEndCallFailing.EndsWellOrFailsWithEveryFileAsItWasOrSaid/Exchanged_FailingAtItsEnd" 56
    "EachCall/PlayerSweep.EndsWellOrLeavesEveryFileAsItWas/ThePicturesNameTakenByARename_FailingAtItsEnd" 53
    "EachCall/PlayerEndKilled.EachNameHoldsAWholeFileAndOnlyTemporariesAreLeft/NoExchange" 51
    "EachCall/PlayerSweep.EndsWellOrLeavesEveryFileAsItWas/ThePicturesNameTakenByARename_NoExchange" 50
    "EachCall/PlayerSweep.EndsWellOrLeavesEveryFileAsItWas/TheLogsFolderMovedAway" 48
    "PlayerCommand.SigkillAtAnyMomentOfTheEndLeavesEachNameAWholeFile" 47
    "EachCall/PlayerSweep.EndsWellOrLeavesEveryFileAsItWas/ThePicturesNameTakenByARename" 47
    "EachCall/PlayerSweep.EndsWellOrLeavesEveryFileAsItWas/TheFramesFolderReplacedByAnother" 46
    "EachCall/PlayerSweep.EndsWellOrLeavesEveryFileAsItWas/ThePictureLinkPointedElsewhere" 45
    "EachCall/PlayerSweep.EndsWellOrLeavesEveryFileAsItWas/TheKeyFileSavedAgain" 45
    "EachCall/PlayerSweep.EndsWellOrLeavesEveryFileAsItWas/AFrameRemovedAndItsNameTakenAsTheKeysChange" 45
    "EachCall/PlayerSweep.EndsWellOrLeavesEveryFileAsItWas/ThePicturesTemporaryRemovedAndItsNameTaken" 44
    "PlayerHeld.AHoldOfOverHalfAMinuteAddsNoCall" 33
    "PlayerCommand.AFolderLockedByAnotherProgramIsWaitedForABoundedTime" 22
    "PlayerHeld.AnotherProgramsFileStaysWhereItPutIt" 20
    "EachCall/PlayerSweep.EndsWellOrLeavesEveryFileAsItWas/AFrameRemovedAndItsNameTakenAsTheKeysChange_AFrameWriteFailing" 20
    "BoundedWait.CountsTheWorkUnderTheRootTheEnvironmentNames" 18
    "PlayerCommand.AFileRenamedOntoThePictureAsTheNewOneTakesItsNameStaysThere" 16
    "PlayerLimitLowered.TheEndStillLooksAndTakesTheNamesOrGivesThemBack" 14)
# The cases each folder's test list names (a case of a parameterised test
# with its parameter too: "Suite/Test.Case/Param  # GetParam() = ...").
set(discovered)
foreach(folder platform shell figures lessons programs tools support bench)
  list(APPEND discovered ${${folder}_tests_TESTS})
endforeach()
list(LENGTH long_tests count)
math(EXPR last "${count} - 1")
foreach(at RANGE 0 ${last} 2)
  math(EXPR cost_at "${at} + 1")
  list(GET long_tests ${at} name)
  list(GET long_tests ${cost_at} cost)
  foreach(test IN LISTS discovered)
    string(FIND "${test}" "${name}  # " parameterised)
    if(test STREQUAL name OR parameterised EQUAL 0)
      set_tests_properties("${test}" PROPERTIES COST ${cost})
    endif()
  endforeach()
endforeach()
