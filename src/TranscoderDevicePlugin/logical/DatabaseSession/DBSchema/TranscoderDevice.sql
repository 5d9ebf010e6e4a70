-- Tables of the TranscoderDevice database. Every SELECT * of the plug-in reads columns by
-- position, so the column order of each table is part of the file format.

CREATE TABLE TranscoderDevice (
  ID INTEGER PRIMARY KEY,
  Name TEXT,
  LoginMode INTEGER,
  LoginAddress TEXT,
  LoginPort INTEGER,
  UserName TEXT,
  UserPwd TEXT,
  LoginServerID TEXT,
  SN TEXT
);

CREATE TABLE TranscoderStreamIDInfo (
  ID INTEGER PRIMARY KEY,
  TranscoderDeviceID INTEGER,
  CameraID INTEGER,
  StreamIDIndex INTEGER,
  StreamIDName TEXT,
  StreamID TEXT
);

CREATE TABLE AlarmInput (
  ID INTEGER PRIMARY KEY,
  TranscoderDeviceID INTEGER,
  Name TEXT,
  AlarmInputType INTEGER,
  AlarmInputNo INTEGER,
  RelatedChanNo INTEGER
);

CREATE TABLE AlarmInputEvent (
  ID INTEGER PRIMARY KEY,
  AlarmInputID INTEGER,
  EventType INTEGER,
  TriggerAlarmSound INTEGER,
  TriggerSendEmail INTEGER,
  TriggerEMap INTEGER,
  TriggerVideo INTEGER,
  TriggerTVWall INTEGER,
  AlarmSoundID INTEGER
);

CREATE TABLE AlarmInputEventTriggerCamera (
  AlarmInputEventID INTEGER,
  CameraID INTEGER
);

CREATE TABLE DeviceEvent (
  ID INTEGER PRIMARY KEY,
  DeviceID INTEGER,
  EventType INTEGER,
  TriggerAlarmSound INTEGER,
  TriggerSendEmail INTEGER,
  AlarmSoundID INTEGER,
  TriggerEMap INTEGER,
  TriggerVideo INTEGER,
  TriggerTVWall INTEGER
);

CREATE TABLE DeviceGuard (
  DeviceID INTEGER,
  AutoGuard INTEGER
);

-- One index per column that a query or a delete filters on.
CREATE INDEX IX_TranscoderStreamIDInfo_TranscoderDeviceID ON TranscoderStreamIDInfo (TranscoderDeviceID);
CREATE INDEX IX_TranscoderStreamIDInfo_CameraID ON TranscoderStreamIDInfo (CameraID);
CREATE INDEX IX_AlarmInput_TranscoderDeviceID ON AlarmInput (TranscoderDeviceID);
CREATE INDEX IX_AlarmInputEvent_AlarmInputID ON AlarmInputEvent (AlarmInputID);
CREATE INDEX IX_AlarmInputEventTriggerCamera_AlarmInputEventID ON AlarmInputEventTriggerCamera (AlarmInputEventID);
CREATE INDEX IX_AlarmInputEventTriggerCamera_CameraID ON AlarmInputEventTriggerCamera (CameraID);
CREATE INDEX IX_DeviceEvent_DeviceID ON DeviceEvent (DeviceID);
CREATE INDEX IX_DeviceGuard_DeviceID ON DeviceGuard (DeviceID);
