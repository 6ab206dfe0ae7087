// The scripted steps every edition is compared on: a whole lesson, the fault
// cases, and seeded random students. One step a line: "click CONTROL" or
// "type CONTROL TEXT"; a step on a control the student cannot see is skipped.
'use strict';

const LESSON = [
  'click btnTransfer', 'click btnCompute_Req1', 'click btnCompute_Req2', 'click btnCompute_Req3',
  'click btnCompute_Req4', 'click btnCompute_RT', 'click btnExpand_RT',
  'click btnSeparate_Req3_from_R4', 'click btnExpand_Req3', 'click btnSeparate_Req1_from_R5',
  'click btnExpand_Req1', 'click btnShow_Power_Values', 'click btnTurnOFFReqs',
  'click btnTurnONReqs', 'click btnTurnOFFPowerValues', 'click btnCompute_EOC',
  'click btnCompute_R_Thev', 'click btnComputeRL_Values', 'click btnShow_ISC',
  'click btnCompute_R_Nort', 'click btnCompute_Nort_RL_Values', 'click btnClearALLComputations',
  'click btnComputeALL', 'click btnShow_Power_Values', 'click btnComputeALLtoRT',
  'click btnExpandALLtoRL', 'click ckEnable_Comments', 'click btnRestore_Originals',
  'click ckEnable_Comments',
];

// Each fault the program reports, and the state it leaves.
const FAULTS = [
  'click btnR2', 'type sR2 9,1', 'click btnTransfer', 'type sR2 9.1', 'click btnTransfer',
  'click btnR5', 'type sR5 0', 'click btnRL', 'type sRL -12.8', 'click btnComputeALL',
  'click btnSource', 'type sVolts 1E308', 'click btnR1', 'type sR1 1E-308', 'click btnComputeALL',
  'click btnR3', 'type sR3 1E400', 'click btnTransfer', 'type sR3 1e308', 'click btnR8',
  'type sR8 1e308', 'click btnComputeALLtoRT', 'click btnRestore_Originals', 'click btnR4',
  'type sR4 0', 'click btnR1', 'type sR1 0', 'click btnR6', 'type sR6 0', 'click btnCompute_EOC',
  'click btnShow_ISC', 'click btnRestore_Originals', 'click btnRL', 'type sRL 0',
  'click btnCompute_EOC', 'click btnCompute_R_Thev', 'click btnComputeRL_Values',
  'click btnShow_ISC', 'click btnCompute_R_Nort', 'click btnCompute_Nort_RL_Values',
  'type sRL  12.5 ', 'click btnTransfer', 'type sRL ', 'click btnTransfer',
];

// A seeded student: clicks on any option button or the check box, and texts
// typed into the input boxes.
function randomWalk(seed, steps) {
  let state = seed >>> 0;
  const next = () => { state = (state * 1664525 + 1013904223) >>> 0; return state / 4294967296; };
  const pick = (list) => list[Math.floor(next() * list.length)];
  const buttons = LESSON.map((s) => s.split(' ')[1]).concat(
    ['btnSource', 'btnR1', 'btnR2', 'btnR3', 'btnR4', 'btnR5', 'btnR6', 'btnR7', 'btnR8', 'btnRL']);
  const inputs = ['sVolts', 'sR1', 'sR2', 'sR3', 'sR4', 'sR5', 'sR6', 'sR7', 'sR8', 'sRL'];
  const texts = ['0', '1', '2.5', '2,5', '12', '0.1', '0,1', '-3.3', '1E3', '1e-3', '.', '-', '',
                 ' 7 ', '1E308', '4.7', '4,7', '99999', '0.00004', '5e', 'abc', '3.9'];
  const script = [];
  for (let i = 0; i < steps; ++i) {
    script.push(next() < 0.7 ? `click ${pick(buttons)}` : `type ${pick(inputs)} ${pick(texts)}`);
  }
  return script;
}

module.exports = {LESSON, FAULTS, randomWalk};
