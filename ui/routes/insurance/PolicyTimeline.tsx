// The cover period: start, what remains and expiry, and a bar filled to the share of the
// period gone by with a marker at today (the core's timeline).
import type { PolicyRow } from '../../api/assets';
import { EXPIRY_TONES } from './ExpiryMarks';
import { formatCount, formatPercent } from '../../lib/numbers';

export function PolicyTimeline(props: { row: PolicyRow }) {
  const { row } = props;
  const timeline = row.timeline;
  if (!timeline || !row.expiry_date)
    return (
      <p class="plan-empty">No dates recorded. Add a start and expiry date to see the timeline.</p>
    );
  const tone = EXPIRY_TONES[row.expiryState];
  const remaining = timeline.expired
    ? `Expired ${formatCount(-timeline.daysLeft)}d ago`
    : `${formatCount(timeline.daysLeft)}d left`;
  const percent = timeline.percentElapsed;
  return (
    <div class="policy-timeline">
      <dl class="timeline-ends">
        <div class="plan-fact">
          <dt>Start</dt>
          <dd>{row.start_date || '—'}</dd>
        </div>
        <div class="plan-fact">
          <dt>Remaining</dt>
          <dd class={tone}>{remaining}</dd>
        </div>
        <div class="plan-fact">
          <dt>Expiry</dt>
          <dd class={timeline.expired ? 'bad' : undefined}>{row.expiry_date}</dd>
        </div>
      </dl>
      <div class="timeline-bar" role="meter" aria-label="Coverage period" aria-valuenow={percent}>
        <div class={`timeline-fill ${tone}`} style={{ width: `${percent}%` }} />
        <span class="timeline-marker" style={{ left: `${percent}%` }} title="Today" />
      </div>
      <div class="timeline-caption">
        <span>Coverage period</span>
        <span>{`${formatPercent(percent)} elapsed`}</span>
      </div>
    </div>
  );
}
