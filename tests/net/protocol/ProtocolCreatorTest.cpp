// The factory over the whole catalogue: every pair gives its class, every module of the
// catalogue has its table, and gaps and outsiders give null.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AbstractData.h"
#include "ProtocolCatalogue.h"
#include "ProtocolCreator.h"
#include "ProtocolMessages.h"

namespace {

// The protocol's catalogue: module word, main type, then "sub MessageName" entries.
struct CatalogueModule {
    // The word is both the class name prefix and, after "MAIN_", the main protocol name: CHANNEL
    // leads to CHANNEL_Chat and to MAIN_CHANNEL. The tests match it exactly against the registered
    // module names, so a change in spelling here shows up in several of them.
    const char* module;
    // Written as the unsigned value of the byte, 0 to 255. ERROR is the one row above 127, so its
    // 255 has to pass through asByte before it can be compared with what the factory reports.
    int mainType;
    // The pieces of a row are adjacent literals that the language joins into one string, so a
    // piece that is followed by another has to end in a comma. Without it, "12 LegacyLogout 13
    // PlayerLogout" would be one item, and the parser would keep 12 LegacyLogout and drop the
    // rest.
    const char* messages;
};

// This list is written out by hand and kept apart from ProtocolCatalogue, so the tests compare two
// separate sources. Numbers left out, such as 25 in ACCOUNT, carry meaning too: the factory has to
// return null for them. The order of rows and items doesn't matter to the tests, which look things
// up through sets, maps or full scans. A new message needs its item here and a new total in the
// counting test below.
const CatalogueModule kCatalogue[] = {
    {"SERVER", 1,
     "1 ServerLogin, 2 ServerLoginOk, 3 ServerLoginFailed, 10 LegacyLogin, 11 LegacyLoginOk, "
     "12 LegacyLogout, 13 PlayerLogout, 20 LegacyQuickReg, 21 LegacyQuickRegResult, "
     "22 LegacyBindAccount, 23 LegacyBindAccountOk, 24 LegacyFindPassword, "
     "25 LegacyFindPasswordOk, 26 LegacyBindEmail, 27 LegacyBindEmailOk, 30 AccountReg, "
     "31 AccountRegOk, 32 AccountInfo, 33 AccountInfoOk, 34 ModifyPassword, "
     "35 ModifyPasswordOk, 36 ModifyPhone, 37 ModifyPhoneOk, 38 AccCharge, "
     "39 AccChargeResult, 40 FirstChargeResult, 50 Buy, 51 BuyOk, 52 AccountActive, "
     "53 AccountActiveOk, 60 BroadCast, 61 ForceBroadCast, 62 Kick, 63 ShutDown, "
     "70 AddBalance, 71 AddBalanceOk, 72 DecBalance, 73 DecBalanceOk, 74 AddRecommendBalance, "
     "75 ChangeStatus, 76 ChangeStatusOk, 77 SessionClosed, 78 DispatchLogin, "
     "79 NotifyMaxPlayer, 80 NotifyMaintance, 81 SendAddress, 82 SyncLoad, 83 SyncServerId, "
     "85 UpdateVers"},
    {"GAMEACCOUNT", 2,
     "1 AccountReg, 10 Buy, 12 AddBalance, 13 AddBalanceOk, 14 Charge, 15 RequestDetail, "
     "16 Sell, 17 GetVipPrize, 18 SmsCharge, 19 UcCharge, 20 MMCharge"},
    {"ADMIN", 3,
     "1 Login, 2 LoginResult, 10 Online, 11 Who, 12 MoveTo, 13 Syssay, 14 Find, 15 FindPet, "
     "16 Kick, 17 AddPet, 18 Reload, 19 Maintance, 20 AddItem, 21 Max, 22 CreateArena, "
     "23 RemoveArena, 24 ServerParam, 25 Modify, 26 AddTask, 27 GuildOnline, 28 AddPrize, "
     "29 WhiteList, 30 GetPlayerInfo, 31 SendPlayerInfo, 32 AddMoney, 33 CurePlayer, "
     "34 ChangeSkill, 35 ClearItem, 36 FreezeAccount, 37 UnfreezeAccount, 38 ChangeServerMsg, "
     "39 AddActivity, 40 RemoveTask, 41 Cr, 42 Balance, 43 Weather, 44 SysMail, 45 FindItem, "
     "46 CmdNotify, 47 ChargeGift, 48 CreatePlayerGift, 49 ContinueLoginGift, 50 FirstCharge, "
     "51 UpdateVersion, 80 ShutDown, 81 CmdResult"},
    {"WEBADMIN", 4,
     "1 Login, 2 LoginResult, 3 GivenItems, 4 GivenItemsResult, 5 GetData, 6 GetDataResult, "
     "7 Banned, 8 BannedResult, 9 Gag, 10 GagResult, 11 Update, 12 UpdateResult, 13 Add, "
     "14 AddResult, 15 GetSystemInfo, 16 GetSystemInfoResult, 17 Delete, 18 DeleteResult, "
     "19 SendMail, 20 SendMailResult, 21 Version, 22 VersionResult, 23 AddByJson, "
     "24 AddByJsonResult, 25 UpdateByJson, 26 UpdateByJsonResult, 27 GetDataById, "
     "28 GetDataByIdResult, 29 UpdateAccountResult, 30 UpdateAccountResultOk"},
    {"ACCOUNT", 10,
     "1 Register, 2 RegisterOk, 3 QuickRegister, 4 GetRandomPlayerName, "
     "5 SendRandomPlayerName, 10 CreateRoleActor, 11 CreateRoleActorOk, 12 GetRoleActorList, "
     "13 SendRoleActorList, 14 DeleteRoleActor, 15 DeleteRoleActorOk, 20 Login, 21 LoginOk, "
     "22 RoleActorLogin, 23 RoleActorLoginOk, 24 RoleActorReLogin, 26 RoleActorReLoginError, "
     "27 Logout, 28 LoginFail, 29 RepeatLogin, 30 ShowHistory, 50 ModifyPassword, "
     "51 ModifyPasswordOk, 52 NewResourceWanted, 53 ModifyRoleActorName, "
     "54 ModifyRoleActorNameOk, 55 BindAccount, 56 BindAccountOk, 57 ChannelLogin, "
     "58 ChannelLoginResult, 59 SetToken, 60 FindPassword, 61 FindPasswordOk, 62 BindEmail, "
     "63 BindEmailOk, 90 RoleActorRefuse, 91 AccountActive, 92 AccountActiveOk, 93 UCLogin, "
     "94 UCLoginOk, 95 SdkCheck, 96 SdkCheckResult, 97 ServerMaintenance"},
    {"SIGN", 11,
     "1 GetSignInList, 2 SendSignInList, 3 CheckIn, 4 AttendanceGetRewardOk, "
     "5 AttendanceGetReward, 6 SignResult, 7 FillCheck, 8 ChangeSignResult"},
    {"REWARD", 12,
     "1 GetRewardList, 2 GetRewardListOk, 3 GetReward, 4 RewardResult, 5 GetSevenDayList, "
     "6 SendSevenDayList, 7 GetPrize, 8 SevenDayTitle, 9 IconShow, 20 OnlineRewardRemainTime, "
     "21 GetOnlineReward, 22 GetOnlineRewardInfo, 23 SendOnlineRewardInfo, "
     "30 CanDoTimesTarget, 42 GetSevenDayRewardList, 43 SendSevenDayRewardList, "
     "44 GetSevenDayRewardRemain, 45 GetInviteRewardList, 46 SendInviteRewardList, "
     "47 GetInviteReward"},
    {"DAILYTASK", 13,
     "1 StatusChanged, 2 CommitDailyTask, 3 CommitDailyTaskOk, 4 GetDailyTaskList, "
     "5 SendDailyTaskList, 6 GetDailyTaskInfo, 7 SendDailyTaskInfo, 8 GetDailyTaskStatus, "
     "9 GetDailyTaskStatusOk, 10 GetPublicNoticeUrl, 11 SendPublicNoticeUrl"},
    {"EXCHANGECODE", 14, "1 SendExchangeCode, 2 SendExchangeCodeOk"},
    {"TASK", 19,
     "1 RequestTask, 2 SendTask, 3 GetTaskDesc, 4 SendTaskDesc, 5 CommitTask, "
     "6 TaskCompleted, 7 AbandonTask, 9 TaskStateChanged, 10 GetTaskList, 11 SendTaskList, "
     "12 TaskProgress, 13 TaskTransport, 14 TaskTransportResult, 15 GetTaskProgress, "
     "16 GetCanAcceptTaskList, 17 SendCanAcceptTaskList, 18 AddCanAcceptTask, "
     "19 RemoveCanAcceptTask, 20 SendTaskPlotState, 21 TaskPlotStateResult, "
     "22 GetEveryDayTaskDesc, 23 SendEveryDayTaskDesc, 24 BuyTaskTimes, "
     "25 BuyTaskTimesResult, 26 ThrowPoint, 28 GetVitalityReward, 29 VitalityRewardResult"},
    {"OPERATION", 20,
     "20 GetImage, 21 GetImageOk, 22 GetStage, 23 GetStageOk, 24 GetBook, 25 GetBookOk, "
     "26 GetResource, 27 GetResourceOk, 30 GetTransportInfo, 31 SendTransportInfo, "
     "32 Transport, 33 GoHomeFormInstance, 40 SendGotoMap, 41 MoveToMap, 42 SendMapInfo, "
     "50 OpenUI, 51 Message, 52 GetItem, 53 AddUnitEmote, 60 HideNpc, 61 ShowNpc, "
     "62 RemoveNpc, 63 AddNpc, 64 RefreshNpc, 65 TouchNpc, 66 ClearTouchNpc, "
     "67 TouchNpcResult, 70 PreTouchDoor, 71 TouchDoor, 72 TouchDoorResult, 75 GetRankList, "
     "76 SendRankList, 77 SendRankTitle, 78 GetPlayerRank, 79 SendPlayerRank, 80 Revive, "
     "81 ReviveInSitu, 85 PlayAnimate, 86 PlayWeatherEffect, 90 SendCommand, 91 MapRoute, "
     "92 MapContactTable, 93 GetCodePrize, 94 CanLottery, 95 LotteryRequest, "
     "96 LotteryResult, 97 FeeLotteryRequest, 98 FeeLotteryResult, 99 Update, 100 Unstuck, "
     "101 GetDestUI, 102 GetMapDefaultPos, 103 SendMapDefaultPos, 104 GetMapSoundDetail, "
     "105 SendMapSoundDetail, 120 ClientOperLog, 121 ClientOperLogClose, 122 TipTo"},
    {"PLAYER", 21,
     "1 AbilityReq, 2 Ability, 3 RefreshPlayerBuff, 4 RemovePlayerBuff, 10 PlayerProChange, "
     "11 PlayerProPre, 12 RecyclePropPoint, 20 TakeOnOffEquipment, 21 EquipmentResult, "
     "22 EquipmentCompare, 23 EquipmentCompareResult, 30 AddFriend, 31 AddFriendOk, "
     "32 FriendState, 33 AddFriendByName, 34 RemoveFriend, 35 RemoveFriendOk, "
     "36 RequestFriendState, 37 GetFriendGiftList, 38 SendFriendGiftList, 39 GiveFriendGift, "
     "40 NetPlayerPosition, 41 NetPlayerPositionDetail, 42 NetPlayerLeave, 43 ViewNetPlayer, "
     "44 SendNetPlayerDetail, 45 RequestChatPlayerDesc, 46 RequestChatPlayerDescResult, "
     "47 GetNetPlayerPositionDetail, 50 UseItem, 51 UseItemResult, 52 UseItemTargetList, "
     "53 GetItemDesc, 54 SendItemDesc, 55 GetItemIcon, 56 SendItemIcon, 57 PutItemIntoBank, "
     "58 GetItemFromBank, 59 RemoveBankItem, 60 BankResult, 70 Repair, 71 RepairResult, "
     "72 ItemCompoundList, 73 ItemCompoundListResult, 74 ItemCompound, 75 ItemCompoundResult, "
     "76 ItemCompoundDesc, 77 ItemCompoundDescResult, 78 ItemCompoundForget, "
     "79 ItemCompoundForgetResult, 80 EquipmentInsert, 81 EquipmentInsertResult, "
     "82 ItemCompoundPre, 83 ItemCompoundPreResult, 84 ItemArrange, 85 ItemArrangeResult, "
     "86 AddDurability, 87 AddHole, 88 ClearEquipmentInsert, 89 ClearEquipmentInsertResult, "
     "91 GetMapNpcList, 92 SendPosition, 93 GetMapPlayerList, 94 SendMapPlayerList, "
     "97 GetSkillDesc, 98 SendSkillDesc, 99 SaveSetting, 100 SetTitle, 101 GetPrize, "
     "102 GetPrizeResult, 103 FeedHorse, 104 GetVipPrize, 105 GetVipPrizeResult, "
     "106 SysNotify, 107 GetVipRebate, 108 GetVipRebateResult, 109 ReqVipContent, "
     "110 VipContentDetail, 111 ReqBagBankSize, 112 ReqBagBankSizeResult, "
     "114 ChangeFriendStatus, 115 OperationResult, 116 GetGiftFriends, 117 SendGiftFriends, "
     "118 ReceiveGift, 119 GetAssistant, 120 SendAssistant, 121 ChangeGameTargetStatus, "
     "122 GetGameTargetPrize, 123 SendDescItem, 124 GoInAssist, 125 SendGoInAssistResult"},
    {"CHANNEL", 22, "1 Chat, 2 SyncChannels, 10 ChatSync"},
    {"BATTLE", 24,
     "1 Request, 2 Result, 3 Init, 10 RoundReady, 11 RoundFight, 12 RoundEnd, 13 BattleEnd, "
     "14 GetBattlePos, 15 SendBattlePos, 16 ChangeBattlePos, 17 BattlePosResult, "
     "20 PkRequest, 21 ContestRefuse, 22 ContestAgree, 30 MoviePlayFinish, 35 BonusDrops, "
     "36 PickBattleDropItem, 37 PickBattleDropItemOk, 42 AddBattleUnit, 50 SwitchAutoBattle, "
     "61 SendBattleRuneInfos, 62 GetRuneInfo, 63 SendRuneInfo, 64 UpdateRune, "
     "65 ChangeBattleRunePos"},
    {"TRADE", 28,
     "1 GetNpcShopList, 2 SendNpcShopList, 3 NpcShopBuy, 4 NpcShopSell, 5 NpcShopBuyResult, "
     "6 NpcShopSellResult, 7 NpcShopSellGroup, 16 F2FTrade, 17 F2FAgree, 18 F2FRefuse, "
     "19 F2FLock, 20 F2FSendLock, 21 F2FUnlock, 22 F2FSendUnlock, 23 F2FItemChange, "
     "24 F2FItemRefresh, 25 F2FCancel, 26 F2FSendCancel, 27 F2FResult, 28 F2FTradeInit, "
     "29 F2FItemChangeRsp, 30 F2FGetItemDesc, 50 GetStoreClass, 51 SendStoreClass, "
     "52 GetStoreList, 53 SendStoreList, 54 GetPointStoreList, 55 SendPointStoreList, "
     "56 GetLadderStoreList, 57 SendLadderStoreList, 58 SendStoreTitle, 63 GetBuyItemDetail, "
     "64 SendBuyItemDetail, 65 BuyItem, 66 BuyItemResult, 67 BuyResult, 68 BuySkillGrid, "
     "69 BuyPointItem, 70 BuyPointItemResult, 80 Charge, 81 ChargeConfirm, 82 ChargeResult, "
     "85 RequestDetail, 86 RequestDetailResult, 87 StallItem, 88 StallItemResult, "
     "89 StallOverView, 90 StallItemDetail, 91 StallBuy, 92 StallBuyResult, "
     "93 StallSellResult, 94 SellItemResult, 95 VipConfirm, 96 VipDetail, 100 SmsCharge, "
     "101 UcCharge, 102 MMCharge, 103 PriceResult, 104 ReqBagBankPrice, 105 BuyFatigue, "
     "106 GetSecretShop, 107 SendSecretShop, 108 BuySecretShopItem, 109 RefreshSecretShop, "
     "111 BuyMoney, 112 AskBuyMoneyResult"},
    {"COMMUNITY", 32,
     "1 GetCommunityList, 2 SendCommunityList, 3 CreateCommunity, 4 SearchNotFound, "
     "5 SearchCommunity, 6 GetCommunityInfo, 7 GetCommunityInfoOk, 8 EnterCommunity, "
     "9 EnterCommunityOk, 10 GetCommunityMemberList, 11 SendCommunityMemberList, "
     "12 GetApprovingMemberList, 13 SendApprovingMemberList, 14 ApproveMember, "
     "15 ApproveMemberOk, 16 AcceptMemberOr, 17 AcceptMemberOrOk, 18 InviteMember, "
     "19 InviteMemberOk, 20 ModifyDeclaration, 21 ModifyDeclarationOk, 22 ModifyNotice, "
     "23 ModifyNoticeOk, 24 ChangePresident, 25 ChangePresidentOk, 26 ExitCommunity, "
     "27 ExitCommunityOk, 28 DismissCommunity, 29 DismissCommunityOk, 30 ApplyJoinCommunity, "
     "31 ApplyJoinCommunityOk, 32 CreateCommunityOk, 33 ChangePosition, 34 ChangePositionOk, "
     "35 FiredMember, 36 FiredMemberOk, 37 SendGroupMail, 38 SendGroupMailOk, 39 CheckRight, "
     "40 CheckRightFailed, 41 CheckRightOk, 43 Rename, 44 RenameOk, 45 Upgrade, 46 UpgradeOk, "
     "47 TaskUpgrade, 48 TaskUpgradeOk, 49 GetTaskInfo, 50 GetTaskInfoOk, "
     "51 GetCommunityTaskList, 52 SendCommunityTaskList, 53 RefreshCommunityTaskList, "
     "54 RefreshCommunityTaskListFail, 55 GetCommunityListNew, 56 GetCommunityMemberListNew, "
     "57 FiredMemberNew, 58 AcceptCommunityTask, 59 FinishCommunityTask, "
     "60 AwardCommunityTask, 61 GetCommunityRewardList, 62 SendCommunityRewardList, "
     "63 UseCommunityRewardProp, 64 RewardStateChange, 65 GetCommunityRewardActionList, "
     "66 SendCommunityRewardActionList, 67 ActivateCommunityReward, 68 JoinCommunityReward, "
     "69 AwardCommunityReward, 70 SearchCommunityOk, 71 AwardCommunityRewardOk, "
     "72 Contribute, 73 ContributeOk, 74 ResetCommunityId, 75 AwardCommunityTaskOk"},
    {"AUCTION", 35, "1 CreateAuction, 2 CreateAuctionResult, 3 Bid, 5 DirectBuy, 7 Search, 8 SearchResult"},
    {"MAIL", 38,
     "1 NewMailNotify, 5 SendMail, 6 SendMailResult, 7 GetMailDetail, 8 SendMailDetail, "
     "9 GetMailAttachment, 10 GetMailAttachmentResult, 11 DeleteMail, 12 DeleteMailResult, "
     "15 GetMailList, 16 SendMailList, 17 SendGMMail, 18 DeletePageMail, "
     "19 DeletePageMailResult"},
    {"SKILL", 42,
     "1 GetAllSkill, 2 SendAllSkill, 3 LearnSkill, 4 LearnSkillResult, 5 SkillUpdate, "
     "6 SkillCDUpdate, 7 ResetSkillCD, 8 GetReplaceSkill, 9 SendReplaceSkill, 10 AddSkill, "
     "11 LevelUpSkill, 12 UpdateSkillGrid, 13 ForgetSkill, 20 GetBattleSkillBar, "
     "21 SendBattleSkillBar, 22 ChangeBattleSkillBar, 23 BattleSkillBarResult, "
     "24 UpdateBattleSkillPower"},
    {"PET", 46,
     "1 PetGetData, 3 NewPet, 4 PetDismiss, 5 SetActivePet, 6 PetTakeOnOffEquipment, "
     "8 PetFeed, 9 PetUseItem, 10 ModifyPetName, 11 ModifyPetNameOk, 21 PetProChange, "
     "22 PetProChangeResult, 23 PetProRefresh"},
    {"MARRIAGE", 50,
     "1 MarriCreate, 2 MarriDismiss, 3 GetMarriDetail, 4 SendMarriDetail, "
     "5 GetMarriPartnerDetail, 6 SendMarriPartnerDetail, 7 GiftMarriPartner, "
     "8 SendMarriPartnerPos, 9 TransferMarriPartner, 10 TransferInvite, 16 MarriOperResult"},
    {"MERCENARY", 60,
     "1 NewMercenary, 2 GetMercenaryData, 3 SendMercenaryData, 4 MercenaryDismiss, "
     "5 MercenaryOperResult, 6 MercenaryTakeOnOffEquipment, 7 GetMercenaryIlluHandBook, "
     "8 SendMercenaryIlluHandBook, 9 GetRecruitMercenaryPreview, "
     "10 SendRecruitMercenaryPreview, 11 SendRecruitMercenaryCd, "
     "12 SendRecruitMercenaryMoney, 13 RefreshRecruitMercenaryPreview, 14 RecruitMercenary, "
     "15 RecruitMercenaryResult, 16 GetMercenaryIlluHandBookOne, 20 GetVeinsDetail, "
     "21 SendVeinsDetail, 22 SendDevelopType, 23 SendFreeDevelopInfo, "
     "24 GetDevelopVeinsValue, 25 SendDevelopVeinsValue, 26 SaveDevelopVeinsValue, "
     "27 UpdateVeinsDetail, 28 DevelopVeinsResult, 30 GetMercenarySkillCd, "
     "31 SendMercenarySkillCd, 32 GetMercenaryPosSkillList, 33 SendMercenaryPosSkillList, "
     "34 LearnMercenarySkill, 35 MercenarySkillResult, 36 MercenarySkillUpdate, "
     "37 ReplaceMercenarySkill, 38 GetMercenarySkill, 39 SendMercenarySkill, "
     "40 ResetMercenarySkillCd, 45 GetMercenaryInheritDetail, 46 SendMercenaryInheritDetail, "
     "47 GetMercenaryInheritPreview, 48 SendMercenaryInheritPreview, 49 MercenaryInherit, "
     "50 MercenaryInheritResult, 51 MercenaryUseItem, 53 RefreshMercenaryBuff, "
     "54 RemoveMercenaryBuff, 60 GetAllRecruitDetail, 61 SendAllRecruitDetail, "
     "62 GetSelectRecruitDesc, 63 SendSelectRecruitDesc, 64 RefreshSelectMercenarySkill, "
     "65 UpdateSelectRecruitSkill, 70 GetMercenaryStarDetail, 71 SendMercenaryStarDetail, "
     "72 UpdateMercenaryStar"},
    {"EQUIPMENT", 70,
     "1 GetEquipStrengthenCd, 2 SendEquipStrengthedCd, 3 GetEquipStrengthenDetail, "
     "4 SendEquipStrengthenDetail, 5 EquipStrengthen, 6 EquipStrengthenResult, "
     "7 ResetEquipStrengthenCd, 8 EquipUpdateQuality, 10 GetEquipDecomposePreview, "
     "11 SendEquipDecomposePreview, 12 EquipDecompose, 13 EquipDecomposeResult, "
     "15 GetEquipRefineDetail, 16 SendEquipRefineDetail, 17 EquipRefine, "
     "18 EquipRefineResult, 19 UpdateEquipRefineDetail, 21 GetEquipUpdateQualityDetail, "
     "22 SendEquipUpdateQualityDetail, 23 EquipRefineSave"},
    {"STAR", 75,
     "1 GetMainStarDetail, 2 SendMainStarDetail, 3 MainStarLevelUp, 4 MainStarResult, "
     "5 MainStarActive, 6 GetMainStarLevel, 7 SendMainStarLevel, 10 GetStarTalentDetail, "
     "11 SendStarTalentDetail, 12 GetReplaceTalentList, 13 SendReplaceTalentList, "
     "14 ReplaceTalentRequest, 15 ReplaceTalentUpdate, 16 TalentResult, 17 TalentLevelUp, "
     "18 LevelUpUpdate"},
    {"SYSTEM", 80, "4 ShakeHands, 5 TopHands"},
    {"RESOURCE", 100,
     "1 RequestResConfig, 2 UpdateResConfig, 3 RequestRes, 4 SendRequestRes, 5 RequestResUrl, "
     "6 SendRequestResUrl"},
    {"ARENA", 101,
     "1 RequestPlayerArenaDetail, 2 UpdatePlayerArenaDetail, 3 RequestPlayerArenaReport, "
     "5 NotifyArenaReport, 7 RequestArenaDetail, 8 ResponseArenaDetail, 9 ArenaChallenge, "
     "10 ArenaChallengeResult, 11 RequestArenaRanking, 12 ResponseArenaRanking, "
     "13 ReceiveArenaReward, 14 ReceiveArenaRewardResult, 15 NotifyQuitArena, "
     "16 RequestArenaRankingByName, 17 ResponseArenaRankingByName, 18 RequestArenaChallenge, "
     "19 UpdateArenaChallenge, 20 RefreshArenaChallenge, 21 RequestArenaCD, 22 UpdateArenaCD, "
     "23 ResetArenaCD, 24 BuyChallengeNum, 25 RequestRankingReward, 26 UpdateRankingReward"},
    {"LADDER", 102,
     "1 RequestLadderDetail, 2 ResponseLadderDetail, 3 RequestLadderReport, "
     "4 NotifyLadderReport, 5 LadderChallenge, 6 LadderChallengeResult, "
     "7 RequestLadderRanking, 8 ResponseLadderRanking, 9 ReceiveLadderReward, "
     "10 ReceiveLadderRewardResult, 11 NotifyQuitLadder, 12 UpdateLadderPosition, "
     "13 RequestPlayerLadderDetail, 14 UpdatePlayerLadderDetail, "
     "15 RequestLadderRankingByName, 16 ResponseLadderRankingByName"},
    {"STARCARD", 103,
     "1 RequestStarCards, 2 ResponseStarCards, 3 RequestPoolConsume, 4 UpdatePoolConsume, "
     "5 RequestDayStarCard, 6 ResponseDayStarCard, 7 RequestDivine, 8 ResponseDivine, "
     "9 RequestRedraw, 10 ResponseRedraw, 11 RequestDivineCD, 12 UpdateDivineCD, "
     "13 ResetDivineCD, 14 RequestPlayerStarCard, 15 ResponsePlayerStarCard, "
     "16 RequestReplace, 17 ResponseReplace, 18 NotifyDayStarCard"},
    {"TEMPLEPRAY", 104,
     "1 RequestTemplePray, 2 ResponseTemplePray, 3 RequestPlayerPray, 4 ResponsePlayerPray, "
     "5 RequestSelectTemple, 6 ResponseSelectTemple, 7 RequestPray, 8 ResponsePray, "
     "9 RequestTempleReward, 10 ResponseTempleReward, 11 RequestPrayCD, 12 UpdatePrayCD, "
     "13 ResetPrayCD, 14 RequestRanking, 15 ResponseRanking, 16 NotifyTemplePray, "
     "17 PrayFail"},
    {"MAGICCOPY", 105,
     "1 MagicCopyResult, 2 GetAllMagicCopyDetail, 3 SendAllMagicCopyDetail, "
     "4 SendMagicCopyDayNum, 5 GetSelectCopyDetail, 6 SendSelectCopyDetail, "
     "7 RandomSelectCopy, 8 SendRandomSelectCopy, 9 ForbidRandom, 10 SendForbidResult, "
     "11 SelectCurCopyInForbidRandom, 12 GoInSelectMagicCopy, 13 GoInHideCopy, "
     "14 SendGoInCopyDetail, 15 GoHomeFromMagicCopy, 16 SendReviveOrOverDetail, "
     "17 ReviveInCopy, 18 OverMagicCopy, 19 SendCopyRewardDetail, 20 ReceiveCopyReward, "
     "21 UpdateWeekStar, 22 UpdateCopyStarDetail, 23 OpenNextCopy, 24 OpenNextChapter, "
     "25 UpdateCopyFirstPersion, 26 GetMagicCopyHelpDesc, 27 SendMagicCopyHelpDesc, "
     "28 UpdateFailedState, 29 GetChapterGradeReward, 30 UpdateChapterGradeReward, "
     "35 RequestCopyBattle, 36 HideMagicCopyNpc, 37 ShowMagicCopyNpc, 38 RemoveMagicCopyNpc, "
     "39 GetRandomSelectNeedFee, 40 SendRandomSelectNeedFee, 41 UpdateSuperCopy, "
     "42 SendForbidRandomNeedFee, 43 ReviveInCopyNeedFee, 50 GetMagicCopyStoreDetail, "
     "51 SendMagicCopyStoreDetail, 52 SendMagicItemNum, 53 GetMagicCopyStoreList, "
     "54 SendMagicCopyStoreList, 55 BuyMagicCopyItem, 56 BuyMagicCopyItemResult"},
    {"PURCHASE", 106,
     "1 AndroidSendProductCheckInfo, 2 BuyFailed, 3 BuySuccess, 4 GetCallBackUri, "
     "5 GetCallBackUriOk, 6 GetProductIdList, 7 GetRuleList, 8 GetRuleListOk, "
     "9 IOSSendProductCheckInfo, 10 RequestSmsCodeSerialid, 11 RequestSmsCodeSerialidOk, "
     "12 SendProductId, 13 SendProductIdList, 14 SMSProductBuySuccess, 15 SubmitSMSProduct"},
    {"COMMONCOPY", 107,
     "1 CommonCopyResult, 2 GetAllCommonCopyDetail, 3 SendAllCommonCopyDetail, "
     "4 GetCommonCopyDropDetail, 5 SendCommonCopyDropDetail, 6 SendCommonCopyDayCount, "
     "7 GoInSelectCommonCopy, 8 SendGoInCommonCopy, 9 OverCurCommonCopy, "
     "10 ReceiveCommonCopyReward, 11 GoHomeFromCommonCopy, 12 SendCommonCopyReward, "
     "13 UpdateCommonCopyFirstKill, 14 UpdateCommonCopyOpen, 15 UpdateGoInCommonCopyState, "
     "16 UpdateHangCommonCopyState, 17 UpdateCommonChapterOpen, 18 SendDefaultSelChapter, "
     "19 RequestCommonCopyBattle, 20 HideCommonCopyNpc, 21 ShowCommonCopyNpc, "
     "22 RemoveCommonCopyNpc, 23 GetHangCommonCopyInfo, 24 SendHangCommonCopyInfo, "
     "25 SendQuickOverHangCopyNeedFee, 26 HangCommonCopy, 27 OverHangCommonCopy, "
     "28 QuickOverHangCopy, 29 ReceiveHangCommonCopyReward, 30 SendLastHangCommonCopyInfo, "
     "50 GetCommonCopyStoreDetail, 51 SendCommonCopyStoreDetail, 52 SendCommonItemNum, "
     "53 GetCommonCopyStoreList, 54 SendCommonCopyStoreList, 55 BuyCommonCopyItem, "
     "56 BuyCommonCopyItemResult"},
    {"INSTANCE", 108,
     "1 OperateResult, 2 UpdateGoInInstanceState, 4 SetInstanceState, 5 UpdateInstanceState, "
     "6 GoInSelectInstance, 7 OverCurInstance, 8 SendInstanceReward, 10 RequestWipeOut, "
     "11 ResponseWipeOut, 12 SendInstanceDayCount, 13 GetChapterCopies, 14 SendChapterCopies, "
     "15 BuyInstanceNum"},
    {"BOSS", 109,
     "1 Request, 2 NotifyStatus, 3 NotifyPlayerStatus, 4 Enter, 5 Exit, 6 Battle, 7 UpdateHp, "
     "8 UpdateRanking, 9 GetRankingRedraw, 10 RequestInspire, 11 ResponseInspire, "
     "12 NotifyPassReward, 13 SendEndReward"},
    {"ERROR", 255, "255 ProtocolError"},
};

// One message of the catalogue after parsing. The type numbers stay as written in the table, so
// code that compares them with the factory's signed bytes converts them with asByte first.
struct Entry {
    std::string module;
    int mainType;
    int subType;
    // Module and message name joined by an underscore. The prefix is needed because message names
    // repeat between modules: Login occurs in ADMIN, WEBADMIN and ACCOUNT, which gives
    // ADMIN_Login, WEBADMIN_Login and ACCOUNT_Login.
    std::string className;
};

// Flattens the table into one list by splitting each row at its commas and then each item at its
// blanks. The list is built anew on each call, so tests share no state and may call it inside
// loops.
std::vector<Entry> catalogueEntries() {
    std::vector<Entry> entries;
    for (const CatalogueModule& m : kCatalogue) {
        std::istringstream in(m.messages);
        std::string item;
        // An item after the first keeps the blank that follows the comma, as in " 2 SyncChannels".
        // That does no harm, since the formatted reads below skip leading blanks.
        while (std::getline(in, item, ',')) {
            std::istringstream words(item);
            // Starts at 0 so that an item without a number has a defined value. A row ending in a
            // comma and a blank would yield such an item: number 0 and an empty name, which adds
            // one entry to the total.
            int sub = 0;
            std::string name;
            // Just the first two words count; anything after them in the same item is ignored
            // without a report. The exact total checked below is what makes a lost item visible.
            words >> sub >> name;
            entries.push_back({m.module, m.mainType, sub, std::string(m.module) + "_" + name});
        }
    }
    return entries;
}

// Maps an unsigned byte value to the signed value with the same bits, for arguments from 0 to 255.
// For example 109 stays 109, 128 becomes -128 and 255 becomes -1.
signed char asByte(int value) {
    // The subtraction comes before the cast so that the cast gets a value that fits. Casting 255
    // directly would lean on a conversion that C++ before C++20 leaves to the implementation.
    return static_cast<signed char>(value > 127 ? value - 256 : value);
}

// Collects the names from the registered module tables, as opposed to the list in this test. The
// names become std::string, so later lookups compare text and not pointers. A set also drops
// repeats, so a name that occurs twice appears once.
std::set<std::string> registeredModules() {
    std::set<std::string> out;
    for (int i = 0; i < ProtocolCatalogue::moduleCount(); ++i) {
        out.insert(ProtocolCatalogue::modules()[i].moduleName);
    }
    return out;
}

// Guards the hand-written list itself, before the factory comes into play. A missing comma or a
// forgotten row changes one of the totals, which would otherwise just make the other tests expect
// less.
TEST(ProtocolCatalogue, HasNineHundredTwentyFourClassesInThirtySixModules) {
    EXPECT_EQ(924u, catalogueEntries().size());
    // Dividing the size of the array by the size of its first element gives the number of rows.
    // This works because kCatalogue is a real array here; a pointer to it would give a meaningless
    // quotient.
    EXPECT_EQ(36u, sizeof kCatalogue / sizeof kCatalogue[0]);
}

// Goes from the catalogue to the factory: each listed pair must create an object that reports the
// same types and names, with the rest of its head still zero. Pairs that are not listed are left
// to GapsAndOutsidersGiveNull.
TEST(ProtocolCreator, EveryCataloguePairGivesItsClassWithAFreshHead) {
    for (const Entry& e : catalogueEntries()) {
        // The test owns the object that New returns, and the unique_ptr deletes it through
        // AbstractData at the end of each round, also when the assertion below leaves the test
        // early.
        std::unique_ptr<AbstractData> message(ProtocolCreator::New(asByte(e.mainType), asByte(e.subType)));
        // An ASSERT and not an EXPECT, since the lines below dereference the pointer. It leaves
        // the test at the first pair without a class, so later pairs are not checked in that run.
        ASSERT_NE(nullptr, message.get()) << e.className;
        // Both sides are signed here. For ERROR the table holds 255 and the object is expected to
        // report -1, so comparing with the raw table number would fail.
        EXPECT_EQ(asByte(e.mainType), message->getMainType()) << e.className;
        EXPECT_EQ(asByte(e.subType), message->getSubType()) << e.className;
        EXPECT_EQ("MAIN_" + e.module, message->getMainProtocolName()) << e.className;
        // The left side is a std::string, so the comparison goes by characters. No class name is
        // added to the message because a mismatch already prints both names.
        EXPECT_EQ(e.className, message->getSubProtocolName());
        // From here on the checks concern a head nobody has filled yet. A flag, length, parameter
        // count or serial other than zero would mean that creation leaves something behind in a
        // new message.
        EXPECT_EQ(0, message->getFlag()) << e.className;
        EXPECT_EQ(0, message->getLength()) << e.className;
        EXPECT_EQ(0, message->getParamNum()) << e.className;
        EXPECT_EQ(0, message->getSerial()) << e.className;
        EXPECT_FALSE(message->getIsCheckReturnOverTime()) << e.className;
    }
}

// Compares module names in both directions: catalogue rows without a table first, then tables
// without a catalogue row. It says nothing of the classes within a module, which the next test
// counts.
TEST(ProtocolCreator, EveryModuleOfTheCatalogueHasItsTable) {
    const std::set<std::string> present = registeredModules();
    // Gathers the absent modules into one text, so a single failure names them all. If SIGN and
    // MAIL were absent it would read "SIGN, MAIL".
    std::string missing;
    for (const CatalogueModule& m : kCatalogue) {
        if (present.count(m.module) == 0) {
            // The separator goes in front of a name and is left out while the text is still empty,
            // so the list neither starts nor ends with a comma.
            missing += std::string(missing.empty() ? "" : ", ") + m.module;
        }
    }
    // Comparing with the empty string instead of testing a flag makes the failure print the names
    // themselves.
    EXPECT_EQ("", missing) << "modules without a table";
    // Every table present belongs to the catalogue.
    for (const std::string& module : present) {
        bool known = false;
        // Once true, known stays true, because the left operand short-circuits the comparison.
        // module is a std::string, so the equality compares text although m.module is a plain
        // pointer.
        for (const CatalogueModule& m : kCatalogue) known = known || module == m.module;
        EXPECT_TRUE(known) << module << " is not a module of the catalogue";
    }
}

// Works from the registrations back to the catalogue in two steps. First each registered class
// must be listed with the same types and module, then the number of classes in each registered
// module must match the number listed. The first step finds strangers and wrong numbers, the
// second finds classes that were left out.
TEST(ProtocolCreator, RegistrationsAreExactlyTheCatalogue) {
    std::map<std::string, Entry> byName;
    // Class names act as keys, so they have to be unique over the whole catalogue: a second entry
    // with the same name would replace the first one here.
    for (const Entry& e : catalogueEntries()) byName[e.className] = e;
    // Counts what is registered for each module, keyed by the text of the name. A module that
    // never gets a count reads as 0 later, because operator[] creates the missing element with
    // that value.
    std::map<std::string, int> classesPerModule;
    for (int i = 0; i < ProtocolCatalogue::classCount(); ++i) {
        const ProtocolClassInfo& info = ProtocolCatalogue::classes()[i];
        auto found = byName.find(info.className);
        // Must stop the test when the name is unknown, as found is then the end iterator and the
        // lines below read through it.
        ASSERT_NE(byName.end(), found) << info.className << " is not in the catalogue";
        // The registration holds signed bytes, so the catalogue numbers are converted first. For
        // ERROR_ProtocolError both the main and the sub type are expected as -1.
        EXPECT_EQ(asByte(found->second.mainType), info.mainType) << info.className;
        EXPECT_EQ(asByte(found->second.subType), info.subType) << info.className;
        EXPECT_EQ(found->second.module, info.moduleName) << info.className;
        ++classesPerModule[info.moduleName];
    }
    // Walks the registered modules, not the catalogue rows. A row without a table is therefore not
    // visited here; EveryModuleOfTheCatalogueHasItsTable reports that case.
    for (int i = 0; i < ProtocolCatalogue::moduleCount(); ++i) {
        const ProtocolModuleInfo& module = ProtocolCatalogue::modules()[i];
        int expected = 0;
        // The comparison yields true or false, which adds 1 or 0. For CHANNEL the sum over the
        // whole list comes to 3: Chat, SyncChannels and ChatSync.
        for (const Entry& e : catalogueEntries()) expected += e.module == module.moduleName;
        // Fails in both directions in spite of its text: with too few classes, and also when a
        // module has more registrations than catalogue entries, for instance through a class
        // registered twice.
        EXPECT_EQ(expected, classesPerModule[module.moduleName]) << module.moduleName << " misses classes";
        EXPECT_EQ(std::string("MAIN_") + module.moduleName, module.mainProtocolName);
    }
}

// Tries all 65536 combinations of two signed bytes, so holes within a module, unused main types
// and negative values are covered without being listed. This also repeats the positive case: a
// listed pair that gives null is reported as well.
TEST(ProtocolCreator, GapsAndOutsidersGiveNull) {
    // Holds the pairs as signed values, the same form the loops below run through. With raw table
    // numbers the pair 255/255 would never be found and ERROR would look like an unexpected class.
    std::set<std::pair<int, int> > pairs;
    for (const Entry& e : catalogueEntries()) {
        pairs.insert({asByte(e.mainType), asByte(e.subType)});
    }
    int created = 0;
    // The counters are int on purpose. A signed char can't hold 128, so a loop with the condition
    // "up to 127" would never end with that type.
    for (int main = -128; main <= 127; ++main) {
        for (int sub = -128; sub <= 127; ++sub) {
            // A new object may be created on each round, and the unique_ptr frees it before the
            // next one, so the scan never holds more than one message.
            std::unique_ptr<AbstractData> message(
                ProtocolCreator::New(static_cast<signed char>(main), static_cast<signed char>(sub)));
            const bool expected = pairs.count({main, sub}) > 0;
            // Both sides are truth values, so they differ exactly when a listed pair gives null or
            // an unlisted one gives a class. ADD_FAILURE records the pair and lets the scan go on,
            // which shows all wrong pairs in one run.
            if (expected != (message != nullptr)) {
                ADD_FAILURE() << "New(" << main << ", " << sub << ") "
                              << (expected ? "gave null" : "gave a class");
            }
            created += message != nullptr;
        }
    }
    // Compares the tally with the number of distinct pairs. Since pairs is a set, two catalogue
    // entries with the same types would count once here, while the total of 924 counts them both.
    EXPECT_EQ(static_cast<int>(pairs.size()), created);
}

// Spells out a few pairs with their results, so the expected behaviour can be read without the
// parser, and a mistake shared by the table and its helpers can still be noticed.
TEST(ProtocolCreator, NamedPairs) {
    const struct {
        // Given as signed values already, so -1 stands for byte 255 and no asByte is needed. The
        // pair -127/1 is byte 129, whose low seven bits are 1, the main type of SERVER; a lookup
        // that dropped the top bit would wrongly find ServerLogin. Main types 0 and 110 lie just
        // outside the run from SERVER at 1 to BOSS at 109.
        int main, sub;
        const char* className;  // null: no class
    } cases[] = {
        {10, 20, "ACCOUNT_Login"},
        {10, 25, nullptr},
        {-1, -1, "ERROR_ProtocolError"},
        {-1, 0, nullptr},
        {-1, 1, nullptr},
        {-127, 1, nullptr},
        {0, 0, nullptr},
        {110, 1, nullptr},
        {22, 1, "CHANNEL_Chat"},
        {22, 2, "CHANNEL_SyncChannels"},
        {22, 10, "CHANNEL_ChatSync"},
        {22, 3, nullptr},
        {106, 9, "PURCHASE_IOSSendProductCheckInfo"},
        {80, 4, "SYSTEM_ShakeHands"},
        {21, 92, "PLAYER_SendPosition"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<AbstractData> message(
            ProtocolCreator::New(static_cast<signed char>(c.main), static_cast<signed char>(c.sub)));
        // Null in the table means that no object may be created. The two outcomes need separate
        // branches because the name can be read only from an existing object.
        if (c.className == nullptr) {
            EXPECT_EQ(nullptr, message.get()) << c.main << "/" << c.sub;
        } else {
            ASSERT_NE(nullptr, message.get()) << c.main << "/" << c.sub;
            // Compares characters. EXPECT_EQ on two char pointers would compare addresses, and
            // equal names stored in different places would then fail.
            EXPECT_STREQ(c.className, message->getSubProtocolName());
        }
    }
    std::unique_ptr<AbstractData> purchase(ProtocolCreator::New(106, 9));
    // The checks above trust the names an object reports about itself. The cast looks at its real
    // type, so an object of another class that merely carried the right name would give null here.
    EXPECT_NE(nullptr, dynamic_cast<PURCHASE_IOSSendProductCheckInfo*>(purchase.get()));
}

}  // namespace
