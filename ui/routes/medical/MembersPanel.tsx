// "Medical Aid Members": the tax year, the members, the premium and a note. The form starts
// from the year's saved configuration; every change of members or premium asks the core for
// the figures, and only saving stores anything. A save or clear acts on the configuration as
// the form started from it (or as its own last save left it): one saved or cleared meanwhile
// in another window is refused, and the page loads the year again.
import { useState } from 'preact/hooks';
import { DecimalField } from '../../components/DecimalField';
import { SaveButton } from '../../components/SaveButton';
import { saveMedicalAid, type MedicalQuestion } from '../../api/medical';
import { couldNotSave, useSaving, useWriteGuard } from '../../lib/saving';
import { showToast } from '../../lib/toast';
import { type MedicalOverview, deleteMedicalAidConfig } from '../../api/medical';

const MEMBER_CHOICES = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10];

export function MembersPanel(props: {
  overview: MedicalOverview;
  onChange: (question: MedicalQuestion) => Promise<void>;
  onYear: (taxYear: string) => Promise<void>;
}) {
  const { overview } = props;
  const taxYear = overview.taxYear;
  const [year, setYear] = useState(taxYear);
  const [members, setMembers] = useState(overview.members);
  const [contribution, setContribution] = useState(overview.contribution);
  const [notes, setNotes] = useState(overview.notes);
  const [saved, setSaved] = useState(overview.saved);
  const clearing = useWriteGuard();
  const { saving, run } = useSaving();

  function change(next: { members?: number; contribution?: string }) {
    const question = { taxYear, members, contribution, ...next };
    setMembers(question.members);
    setContribution(question.contribution);
    props.onChange(question);
  }

  function chooseYear(key: string) {
    setYear(key);
    props.onYear(key);
  }

  const save = () =>
    run(async () => {
      setSaved(await saveMedicalAid(saved, { taxYear, members, contribution, notes }));
      showToast(`Medical aid config saved for ${taxYear}`);
      await props.onChange({ taxYear, members, contribution });
    });

  // Clearing deletes at once, without a question; the year then loads as never saved.
  const clear = () =>
    clearing.run(async () => {
      if (!saved) return;
      try {
        await deleteMedicalAidConfig(taxYear, saved);
        showToast(`Medical aid config cleared for ${taxYear}`);
        await props.onYear(taxYear);
      } catch (refusal) {
        couldNotSave(refusal);
      }
    });

  return (
    <section class="plan-panel surface" aria-labelledby="medical-members-title" data-form>
      <div class="plan-panel-head">
        <h2 id="medical-members-title">Medical Aid Members</h2>
      </div>
      <label class="plan-field">
        Tax year (Mar – Feb)
        <select
          class="field-control"
          value={year}
          onChange={(event) => chooseYear(event.currentTarget.value)}
        >
          {overview.years.map((choice) => (
            <option key={choice.key} value={choice.key}>
              {choice.isCurrent ? `${choice.key} (current)` : choice.key}
            </option>
          ))}
        </select>
      </label>
      <div class="plan-field" role="group" aria-label="Members on medical aid (you + dependants)">
        Members on medical aid (you + dependants)
        <div class="medical-member-buttons">
          {MEMBER_CHOICES.map((count) => (
            <button
              key={count}
              type="button"
              class={count === members ? 'medical-member chosen' : 'medical-member'}
              aria-pressed={count === members}
              onClick={() => change({ members: count })}
            >
              {count}
            </button>
          ))}
        </div>
      </div>
      <label class="plan-field">
        Monthly contribution (your premium)
        <DecimalField
          label="Monthly contribution (your premium)"
          value={contribution}
          placeholder="e.g. 3200"
          onChange={(text) => change({ contribution: text })}
        />
      </label>
      <label class="plan-field">
        Notes (optional)
        <input
          type="text"
          class="field-control"
          placeholder="e.g. Discovery Health, main + 1 dependant"
          value={notes}
          onInput={(event) => setNotes(event.currentTarget.value)}
        />
      </label>
      <div class="medical-actions">
        <SaveButton label="Save Configuration" saving={saving} onClick={save} />
        {saved && (
          <button type="button" class="action-button" disabled={clearing.busy} onClick={clear}>
            Clear Saved Configuration
          </button>
        )}
      </div>
      <p class="plan-note">Saved per tax year, so past years stay accurate.</p>
    </section>
  );
}
